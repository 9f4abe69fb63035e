// What the defence simulator shows of its record, under English and German separators.
#include "combat/core/defence_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "combat/core/defence_calculation.h"

namespace sky::combat {
namespace {

// Checks the texts of the simulator's controls on records that have been through CalculateDefence.
// CalculatedDefaults supplies the opening planet, DefenceDisplayTexts turns the record into pairs
// of control and text, and ShownText looks a single control up. One test fixes the order of the
// controls, a table of cases fixes the opening texts, and the last test shows one large battle in
// two formats. In this German format the first string groups thousands and the second is the
// decimal separator.
const NumberFormat kGerman{".", ","};

// A missing control is reported and read as an empty text, so the null pointer is never followed.
// EXPECT_NE is used because GoogleTest's ASSERT macros can't stand in a function that returns a
// value.
std::string ShownText(const ControlTexts& texts, const std::string& control) {
    const std::string* text = FindText(texts, control);
    EXPECT_NE(text, nullptr) << "the display must write " << control;
    return text == nullptr ? std::string() : *text;
}

// The calculation has to follow the initialisation, because the victor, mass and armament texts
// come from results and not from inputs.
DefenceState CalculatedDefaults(int16_t race) {
    SharedState shared;
    InitializeSharedState(shared, "/tmp");
    DefenceState state;
    InitializeDefenceValues(state, race);
    CalculateDefence(state, shared);
    return state;
}

// Compares names in sequence rather than looking them up, so a control that is moved, missing or
// written twice fails here; the lookups in the other tests would not notice a changed order.
TEST(DefenceTextsTest, WritesEveryControlInDisplayOrder) {
    const ControlTexts texts = DefenceDisplayTexts(CalculatedDefaults(1), kEnglishFormat);
    std::vector<std::string> controls;
    for (const auto& [control, text] : texts) {
        controls.push_back(control);
    }
    const std::vector<std::string> expected = {
        "txtDefendingClans",         "lblDefendingTroops", "txtDefencePosts",       "chkStarbaseInOrbit",
        "lblStarbaseDefence",        "lblBeamTech",        "lblFightersOnStarbase", "txtAttackingClans",
        "lblAttackingTroops",        "lblVictor",          "lblSurvivingClans",     "lblEffectiveMass",
        "lblTotalFighterCompliment", "lblBeamArmament"};
    EXPECT_EQ(controls, expected) << "the display writes the fourteen controls in its fixed order";
}

struct TextCase {
    const char* Control;
    const char* Text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.Control;
}

class DefaultDefenceTextsTest : public testing::TestWithParam<TextCase> {};

// Each case builds its own record and texts, so one wrong label fails only the test that carries
// its name.
TEST_P(DefaultDefenceTextsTest, ShowsTheOpeningPlanet) {
    const ControlTexts texts = DefenceDisplayTexts(CalculatedDefaults(1), kEnglishFormat);
    EXPECT_EQ(ShownText(texts, GetParam().Control), GetParam().Text)
        << "at opening with the Federation defending, " << GetParam().Control << " shows its default";
}

// The control's name doubles as the test's name, so it must be unique and limited to letters and
// digits. The figures follow from 100 unopposed clans at factor 1: 100 survive, and 100 x 100
// gives 10,000 colonists. "No Beams" has no leading blank, unlike an armament with a count.
INSTANTIATE_TEST_SUITE_P(
    Controls, DefaultDefenceTextsTest,
    testing::Values(TextCase{"txtDefendingClans", "100"},
                    TextCase{"lblDefendingTroops", "(10,000 Colonists)"}, TextCase{"txtDefencePosts", "0"},
                    TextCase{"chkStarbaseInOrbit", "0"}, TextCase{"lblStarbaseDefence", "0"},
                    TextCase{"lblBeamTech", "1"}, TextCase{"lblFightersOnStarbase", "0"},
                    TextCase{"txtAttackingClans", "0"}, TextCase{"lblAttackingTroops", "(0 Colonists)"},
                    TextCase{"lblVictor", "The Solar Federation"}, TextCase{"lblSurvivingClans", "100"},
                    TextCase{"lblEffectiveMass", " 100 KT"}, TextCase{"lblTotalFighterCompliment", "0"},
                    TextCase{"lblBeamArmament", "No Beams"}),
    [](const auto& info) { return std::string(info.param.Control); });

// The inputs are large enough to need separators, with two groups in 15,000,000. The mass is 100 +
// 366 + 200 = 666. The beam count would be the root of 566 / 3, about 14, and the type the root of
// 183, also about 14; both stop at 10, hence " 10 Heavy Phasers". The same record is then
// formatted again, so only the separators may differ.
TEST(DefenceTextsTest, GroupsLargeArmiesWithTheLocalesSeparator) {
    SharedState shared;
    InitializeSharedState(shared, "/tmp");
    DefenceState state;
    InitializeDefenceValues(state, 2);
    state.DefendingClans = 150000;
    state.DefencePosts = 366;
    state.StarbaseInOrbit = 1;
    state.StarbaseDefence = 200;
    state.BeamTech = 10;
    state.FightersOnStarbase = 60;
    state.AttackingClans = 32000;
    CalculateDefence(state, shared);

    const ControlTexts english = DefenceDisplayTexts(state, kEnglishFormat);
    EXPECT_EQ(ShownText(english, "txtDefendingClans"), "150,000");
    EXPECT_EQ(ShownText(english, "lblDefendingTroops"), "(15,000,000 Colonists)")
        << "150000 clans are fifteen million colonists";
    EXPECT_EQ(ShownText(english, "txtAttackingClans"), "32,000");
    EXPECT_EQ(ShownText(english, "lblAttackingTroops"), "(3,200,000 Colonists)");
    EXPECT_EQ(ShownText(english, "txtDefencePosts"), "366") << "posts are plain digits, never grouped";
    EXPECT_EQ(ShownText(english, "chkStarbaseInOrbit"), "1");
    EXPECT_EQ(ShownText(english, "lblEffectiveMass"), " 666 KT");
    EXPECT_EQ(ShownText(english, "lblBeamArmament"), " 10 Heavy Phasers")
        << "the armament keeps its leading blank";

    const ControlTexts german = DefenceDisplayTexts(state, kGerman);
    EXPECT_EQ(ShownText(german, "txtDefendingClans"), "150.000") << "the masks follow the locale's separator";
    EXPECT_EQ(ShownText(german, "lblDefendingTroops"), "(15.000.000 Colonists)");
    // 15 x 19.3 is exactly 289.5 in doubles and goes to the even 290: 290 x 150000 - 32000 leaves 149889.
    EXPECT_EQ(ShownText(english, "lblSurvivingClans"), "149,889");
    EXPECT_EQ(ShownText(german, "lblSurvivingClans"), "149.889")
        << "surviving clans are grouped like the other clan figures";
}

} // namespace
} // namespace sky::combat
