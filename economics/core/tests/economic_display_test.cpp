// The texts of the economic simulator under English and German separators.
#include "economics/core/economic_display.h"
#include "economics/core/economic_model.h"

#include <gtest/gtest.h>

#include <ostream>

#include <set>

namespace sky {
namespace {

// Checks the texts that the simulator's controls show, by turning a state into a list of control
// names and texts and looking up single entries with TextOf. Some tests calculate a whole turn
// first; others write result fields by hand and skip the calculation, which would overwrite them,
// to reach figures a normal turn seldom gives. The German format, with the point for groups and
// the comma for decimals, shows which texts follow the separators and which ignore them.
const NumberFormat kGerman{".", ","};

// The order is fixed: InitializeValues fills the inputs, and only then can CalculateEconomics
// derive the incomes, limits and growth that the texts show.
EconomicState CalculatedDefault() {
    EconomicState state;
    InitializeValues(state, 0);
    CalculateEconomics(state);
    return state;
}

// One control with its text under both formats. The control's name also serves as the test's name,
// so it may appear only once in the table and must be made of letters and digits.
struct TextCase {
    const char* Control;
    const char* English;
    const char* German;
};

// Test names and failure reports show the case by its name.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.Control;
}

class DefaultTextsTest : public testing::TestWithParam<TextCase> {};

// Builds the state anew for each control, so a failure names a single label and the cases do not
// depend on each other.
TEST_P(DefaultTextsTest, TheDefaultWorldShowsTheKnownText) {
    const EconomicState state = CalculatedDefault();
    EXPECT_EQ(TextOf(EconomicDisplayTexts(state, kEnglishFormat), GetParam().Control), GetParam().English)
        << GetParam().Control << " under English separators";
    EXPECT_EQ(TextOf(EconomicDisplayTexts(state, kGerman), GetParam().Control), GetParam().German)
        << GetParam().Control << " under German separators";
}

// The figures hang together: 3,000,000 colonists of at most 10,000,000 are 30%, and 5% growth on
// their 30,000 clans is 1,500 clans. Many texts begin with a blank where a minus would stand, as
// in " 0 MC", but the happiness and growth figures have none, so the blanks are part of what is
// tested. The natives' share of their maximum is empty because there are no natives.
INSTANTIATE_TEST_SUITE_P(
    Controls, DefaultTextsTest,
    testing::Values(
        TextCase{"lblClimateDeathRate", " 1%", " 1%"}, TextCase{"txtTemp", "50", "50"},
        TextCase{"lblClimate", "Warm", "Warm"}, TextCase{"txtMines", "0", "0"},
        TextCase{"lblMaxMines", "(Max= 373)", "(Max= 373)"}, TextCase{"txtFactories", "0", "0"},
        TextCase{"lblMaxFactories", "(Max= 273)", "(Max= 273)"}, TextCase{"txtSupplies", "0", "0"},
        TextCase{"lblFuelDensity", " 50%", " 50%"}, TextCase{"lblDurDensity", " 50%", " 50%"},
        TextCase{"lblTriDensity", " 50%", " 50%"}, TextCase{"lblMolDensity", " 50%", " 50%"},
        TextCase{"txtColonistPopulation", "3,000,000", "3.000.000"},
        TextCase{"lblColonistPercentMaxPop", " 30%", " 30%"},
        TextCase{"lblColonistMaxPopulation", "10,000,000", "10.000.000"},
        TextCase{"lblRaceTaxModifier", "1.0", "1,0"}, TextCase{"lblColonistTax", " 0%", " 0%"},
        TextCase{"lblColonistIncome", " 0 MC", " 0 MC"}, TextCase{"lblColonistHappiness", "100", "100"},
        TextCase{"lblColonistAttitude", "happy", "happy"}, TextCase{"txtNativePopulation", "0", "0"},
        TextCase{"lblNativeMaxPopulation", "15,159,000", "15.159.000"},
        TextCase{"lblNativePercentMaxPop", "", ""}, TextCase{"lblNativeTax", " 0%", " 0%"},
        TextCase{"lblNativeIncome", " 0 MC", " 0 MC"}, TextCase{"lblNativeHappiness", "100", "100"},
        TextCase{"lblNativeAttitude", "happy", "happy"}, TextCase{"lblHissEffect", "5", "5"},
        TextCase{"lblShipsHissing", "0", "0"}, TextCase{"lblTotalIncome", " 0 MC", " 0 MC"},
        TextCase{"lblNewSupplies", " 0 KT", " 0 KT"}, TextCase{"lblNewColonistHappiness", "100", "100"},
        TextCase{"lblColonistNewAttitude", "happy", "happy"}, TextCase{"lblNewNativeHappiness", "100", "100"},
        TextCase{"lblNativeNewAttitude", "happy", "happy"}, TextCase{"lblColonistGrowth", "5.00%", "5,00%"},
        TextCase{"lblColonistGrowthClans", "(1,500 clans)", "(1.500 clans)"},
        TextCase{"lblNativeGrowth", "4.00%", "4,00%"},
        TextCase{"lblNativeGrowthClans", "(0 clans)", "(0 clans)"},
        TextCase{"lblNeutroniumOutput", " 0KT +  0KT =  0KT", " 0KT +  0KT =  0KT"},
        TextCase{"lblDuraniumOutput", " 0KT +  0KT =  0KT", " 0KT +  0KT =  0KT"},
        TextCase{"lblTritaniumOutput", " 0KT +  0KT =  0KT", " 0KT +  0KT =  0KT"},
        TextCase{"lblMolybdenumOutput", " 0KT +  0KT =  0KT", " 0KT +  0KT =  0KT"},
        TextCase{"lblFuelStats", "( 0KT/ 0KT )", "( 0KT/ 0KT )"},
        TextCase{"lblDurStats", "( 0KT/ 0KT )", "( 0KT/ 0KT )"},
        TextCase{"lblTriStats", "( 0KT/ 0KT )", "( 0KT/ 0KT )"},
        TextCase{"lblMolStats", "( 0KT/ 0KT )", "( 0KT/ 0KT )"},
        TextCase{"caption", "Planetary Economic Simulator - Simulated World",
                 "Planetary Economic Simulator - Simulated World"}),
    [](const auto& info) { return std::string(info.param.Control); });

TEST(EconomicDisplayTest, WritesEveryControlOnceInTheDisplaysOrder) {
    const ControlTexts texts = EconomicDisplayTexts(CalculatedDefault(), kEnglishFormat);
    // Ends the test on a wrong count before the fixed positions below are read. The controls take
    // positions 0 to 46, and the caption comes last at 47.
    ASSERT_EQ(texts.size(), 48u) << "47 controls and the window caption";
    EXPECT_EQ(texts.front().first, "lblClimateDeathRate");
    EXPECT_EQ(texts[2].first, "lblClimate");
    EXPECT_EQ(texts[46].first, "lblMolStats");
    EXPECT_EQ(texts.back().first, "caption");
    std::set<std::string> names;
    for (const auto& entry : texts) {
        // The insertion reports false for a name already in the set, which catches a control
        // written twice even when the total is right.
        EXPECT_TRUE(names.insert(entry.first).second) << entry.first << " is written once";
    }
}

// The figures are set by hand with no calculation after them. An income of -1 reads "-1 MC" where
// 0 reads " 0 MC", so both have the same width.
TEST(EconomicDisplayTest, NegativeFiguresTakeTheMinusInPlaceOfTheBlank) {
    EconomicState s;
    InitializeValues(s, 0);
    s.ColonistGrowth = -10.0f;
    s.ColonistGrowthClans = -50;
    s.NativeHappiness = -150;
    s.NewColonistHappiness = -150;
    s.ColonistHappinessChange = -3;
    s.ColonistIncome = -1;
    const ControlTexts texts = EconomicDisplayTexts(s, kEnglishFormat);
    EXPECT_EQ(TextOf(texts, "lblColonistGrowth"), "-10.00%");
    EXPECT_EQ(TextOf(texts, "lblColonistGrowthClans"), "(-50 clans)");
    EXPECT_EQ(TextOf(texts, "lblNativeHappiness"), "-150");
    EXPECT_EQ(TextOf(texts, "lblNewColonistHappiness"), "-150");
    EXPECT_EQ(TextOf(texts, "lblColonistIncome"), "-1 MC");
    const ControlTexts german = EconomicDisplayTexts(s, kGerman);
    EXPECT_EQ(TextOf(german, "lblColonistGrowth"), "-10,00%");
}

// At 10 degrees and death rate 10 the planet holds one clan, 100 persons. The 50,000 colonists are
// therefore 500 times the maximum, shown as 50000%, and losing 10% of their 500 clans costs 50
// clans.
TEST(EconomicDisplayTest, TheArcticOverpopulationExampleShowsItsLoss) {
    EconomicState s;
    InitializeValues(s, 0);
    s.Temperature = 10;
    s.ClimateDeathRate = 10;
    s.ColonistPopulation = 50000;
    CalculateEconomics(s);
    const ControlTexts texts = EconomicDisplayTexts(s, kEnglishFormat);
    EXPECT_EQ(TextOf(texts, "lblColonistGrowth"), "-10.00%");
    EXPECT_EQ(TextOf(texts, "lblColonistGrowthClans"), "(-50 clans)");
    EXPECT_EQ(TextOf(texts, "lblColonistPercentMaxPop"), " 50000%") << "percents above 100 show unchanged";
    EXPECT_EQ(TextOf(texts, "lblClimate"), "Arctic");
    EXPECT_EQ(TextOf(texts, "lblClimateDeathRate"), " 10%");
}

// Zero is the special case of the percent labels for the share of the maximum; the tax labels do
// show " 0%".
TEST(EconomicDisplayTest, APercentOfZeroLeavesItsLabelEmpty) {
    EconomicState s;
    InitializeValues(s, 0);
    s.ColonistPopulation = 0;
    CalculateEconomics(s);
    const ControlTexts texts = EconomicDisplayTexts(s, kEnglishFormat);
    EXPECT_EQ(TextOf(texts, "lblColonistPercentMaxPop"), "") << "no colonists show no percent, not \" 0%\"";
    EXPECT_EQ(TextOf(texts, "lblNativePercentMaxPop"), "");
}

// Uses the German format so that grouping would be seen at once, as 1.200 in place of 1200.
// Nothing is calculated, so the amounts reach the texts as set here.
TEST(EconomicDisplayTest, MineralLinesAreNotGroupedAndSumSurfaceAndMined) {
    EconomicState s;
    InitializeValues(s, 0);
    s.NeutroniumMined = 35;
    s.NeutroniumOnSurface = 1200;
    s.NeutroniumInGround = 5000;
    s.DuraniumMined = 7;
    // The largest 32-bit value: adding the 7 mined must give 2147483654, which needs a wider sum.
    s.DuraniumOnSurface = 2147483647;
    s.TritaniumOnSurface = 3;
    s.MolybdenumInGround = 12345;
    const ControlTexts texts = EconomicDisplayTexts(s, kGerman);
    EXPECT_EQ(TextOf(texts, "lblNeutroniumOutput"), " 35KT +  1200KT =  1235KT");
    EXPECT_EQ(TextOf(texts, "lblFuelStats"), "( 1200KT/ 5000KT )");
    EXPECT_EQ(TextOf(texts, "lblDuraniumOutput"), " 7KT +  2147483647KT =  2147483654KT")
        << "the sum is exact even past 32 bits";
    EXPECT_EQ(TextOf(texts, "lblTriStats"), "( 3KT/ 0KT )") << "tritanium has its own label";
    EXPECT_EQ(TextOf(texts, "lblMolStats"), "( 0KT/ 12345KT )") << "molybdenum has its own label";
}

// Both results exceed 32767, the top of a signed 16-bit number. Supplies are 32767 + 350 factories
// = 33117, and the income is 25,000,000 x 79% x 5.0 x 0.001 = 98750 MC.
TEST(EconomicDisplayTest, WideResultsShowTheExactNumber) {
    EconomicState s;
    InitializeValues(s, 0);
    s.Supplies = 32767;
    s.Factories = 350;
    s.ColonistPopulation = 25000000;
    s.ColonistTax = 79;
    s.RaceTaxModifier = 50;
    CalculateEconomics(s);
    // A tax of 79% leaves happiness at 41, just above the rioting band that ends at 39; the income
    // expected below depends on colonists who pay.
    ASSERT_EQ(s.NewColonistHappiness, 41) << "the colonists still pay";
    const ControlTexts texts = EconomicDisplayTexts(s, kEnglishFormat);
    EXPECT_EQ(TextOf(texts, "lblNewSupplies"), " 33117 KT");
    EXPECT_EQ(TextOf(texts, "lblColonistIncome"), " 98750 MC");
    EXPECT_EQ(TextOf(texts, "lblTotalIncome"), " 98750 MC");
    EXPECT_EQ(TextOf(texts, "lblRaceTaxModifier"), "5.0");
}

TEST(EconomicDisplayTest, GrowthShowsTwoDecimalsRoundedFromTheSingle) {
    EconomicState s;
    InitializeValues(s, 0);
    s.NativeGrowth = 1.2360669f;
    // One eighth is exact in binary, so this is a true tie between -0.12 and -0.13 and not a value
    // already off to one side.
    s.ColonistGrowth = -0.125f;
    s.RaceTaxModifier = 35;
    const ControlTexts texts = EconomicDisplayTexts(s, kEnglishFormat);
    EXPECT_EQ(TextOf(texts, "lblNativeGrowth"), "1.24%");
    EXPECT_EQ(TextOf(texts, "lblColonistGrowth"), "-0.12%") << "an exact half goes to the even hundredth";
    EXPECT_EQ(TextOf(texts, "lblRaceTaxModifier"), "3.5");
}

// The blanks that pad a planet's name stay in the caption, so trimming the name would change this
// text.
TEST(EconomicDisplayTest, CaptionEndsWithTheUntrimmedPlanetName) {
    EconomicState s;
    InitializeValues(s, 0);
    s.PlanetName = "Vega                ";
    EXPECT_EQ(TextOf(EconomicDisplayTexts(s, kEnglishFormat), "caption"),
              "Planetary Economic Simulator - Vega                ");
}

TEST(EconomicDisplayTest, DisplayValuesSetsTheClimateNameFromTheTemperature) {
    EconomicState s;
    InitializeValues(s, 0);
    s.Temperature = 90;
    // Confirms that the word is out of date: setting the temperature directly does not touch it,
    // so the change below must come from DisplayValues.
    ASSERT_EQ(s.ClimateName, "Warm");
    const ControlTexts texts = DisplayValues(s, kEnglishFormat);
    EXPECT_EQ(s.ClimateName, "Desert") << "the display refreshes the climate word in the state";
    EXPECT_EQ(TextOf(texts, "lblClimate"), "Desert");
    EXPECT_EQ(TextOf(texts, "txtTemp"), "90");
    EXPECT_EQ(ClimateColour(s), kBad);
}

// An unknown name has to throw, because an empty text is a valid result for some labels and could
// not be told apart from a misspelt name.
TEST(EconomicDisplayTest, AskingForAControlThatIsNotWrittenFails) {
    const ControlTexts texts = EconomicDisplayTexts(CalculatedDefault(), kEnglishFormat);
    EXPECT_THROW(TextOf(texts, "lblNoSuchLabel"), std::out_of_range);
}

} // namespace
} // namespace sky
