// skyvellum-calc's economics, population, fighters and planets subcommands, end to end: the worked
// examples through the program, the error kinds and their exit statuses.
#include <gtest/gtest.h>

#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/tests/run_calc.h"
#include "tests/support/planet_files.h"

namespace sky::cli_test {
namespace {

using Json = nlohmann::ordered_json;
using namespace sky::testing_fixtures;

// The count is checked with EXPECT because gtest's ASSERT macros return without a value and so
// need a void function. With no output the result is a null Json, on which a lookup by key through
// a const reference throws, so the test fails instead of reading an empty vector. With several
// lines the first is still parsed.
Json OnlyLine(const CalcResult& result) {
    const std::vector<std::string> lines = result.Lines();
    EXPECT_EQ(lines.size(), 1u) << "one line of output for one input; stderr: " << result.Stderr;
    return lines.empty() ? Json() : Json::parse(lines.front());
}

TEST(EconomicsCommandTest, TheDefaultWorldGivesItsStateColoursAndTexts) {
    const CalcResult result = RunCalc({"economics"}, "{}\n");
    ASSERT_EQ(result.ExitStatus, 0) << result.Stderr;
    EXPECT_EQ(result.Stderr, "");
    const Json out = OnlyLine(result);
    const Json& state = out["state"];
    EXPECT_EQ(state["MaxColonists"], 10000000);
    // A clan is 100 colonists: 3,000,000 / 100 = 30000 clans. The growth of 5.0 % further down is
    // taken on these, which gives 30000 * 0.05 = 1500 clans.
    EXPECT_EQ(state["ColonistClans"], 30000);
    EXPECT_EQ(state["MaxMines"], 373);
    EXPECT_EQ(state["MaxFactories"], 273);
    EXPECT_EQ(state["MaxNatives"], 15159000);
    EXPECT_EQ(state["ColonistHappinessChange"], 8);
    EXPECT_EQ(state["NativeHappinessChange"], 5);
    EXPECT_EQ(state["ColonistGrowth"], 5.0);
    EXPECT_EQ(state["ColonistGrowthClans"], 1500);
    EXPECT_EQ(state["NativeGrowth"], 4.0);
    EXPECT_EQ(state["ClimateName"], "Warm");
    EXPECT_EQ(state["PlanetName"], "Simulated World");
    EXPECT_EQ(state["GovernmentTaxFactor"], 0);
    // The exact count makes a field that is added or lost fail here, even when no other line of
    // the test names it. The counts of colours and texts below do the same for their lists.
    EXPECT_EQ(state.size(), 66u) << "every input and output field, without the window's own";
    // This holds because Json is ordered_json, which keeps the fields as they were written. With
    // plain nlohmann::json the keys would be sorted and the first would not be PlanetName.
    EXPECT_EQ(state.begin().key(), "PlanetName") << "fields in the record's order";
    EXPECT_EQ(out["colours"]["lblClimate"], "#008000");
    EXPECT_EQ(out["colours"]["lblColonistGrowthClans"], "#008000");
    EXPECT_EQ(out["colours"].size(), 7u);
    const Json& texts = out["texts"];
    EXPECT_EQ(texts.size(), 48u) << "every control of the display and the caption";
    EXPECT_EQ(texts["lblMaxMines"], "(Max= 373)");
    EXPECT_EQ(texts["txtColonistPopulation"], "3,000,000");
    EXPECT_EQ(texts["lblNativePercentMaxPop"], "");
    EXPECT_EQ(texts["lblColonistGrowthClans"], "(1,500 clans)");
    EXPECT_EQ(texts["lblNeutroniumOutput"], " 0KT +  0KT =  0KT");
    EXPECT_EQ(texts["caption"], "Planetary Economic Simulator - Simulated World");
}

// The numbers follow from a maximum of 100 colonists: 50000 are 500 times that, so 50000 %. They
// are 500 clans, and a death rate of 10 % takes 50 of them, hence -50. The locale changes the
// texts, with a comma for decimals and points between thousands, while the numbers in the state
// stay plain JSON.
TEST(EconomicsCommandTest, TheArcticOverpopulationExampleUnderGermanSeparators) {
    const CalcResult result = RunCalc(
        {"--locale", "de_DE.UTF-8", "economics"},
        R"({"Temperature": 10, "ClimateDeathRate": 10, "ColonistPopulation": 50000, "PlanetName": "Eis"})");
    ASSERT_EQ(result.ExitStatus, 0) << result.Stderr;
    const Json out = OnlyLine(result);
    EXPECT_EQ(out["state"]["MaxColonists"], 100);
    EXPECT_EQ(out["state"]["ColonistPercentOfMax"], 50000);
    EXPECT_EQ(out["state"]["ColonistGrowthClans"], -50);
    EXPECT_EQ(out["state"]["ColonistGrowth"], -10.0);
    EXPECT_EQ(out["colours"]["lblColonistGrowth"], "#FF0000") << "a loss is shown in red";
    EXPECT_EQ(out["colours"]["lblClimate"], "#0000FF") << "arctic is shown in blue";
    EXPECT_EQ(out["texts"]["lblColonistGrowth"], "-10,00%");
    EXPECT_EQ(out["texts"]["lblColonistMaxPopulation"], "100");
    EXPECT_EQ(out["texts"]["lblNativeMaxPopulation"], "4.684.385");
    EXPECT_EQ(out["texts"]["caption"], "Planetary Economic Simulator - Eis");
}

TEST(EconomicsCommandTest, SinglesComeOutAsTheStoredSingleAndWideIncomesExactly) {
    const CalcResult result =
        RunCalc({"economics"}, R"({"ColonistRace": 1, "NeutroniumDensity": 15, "Mines": 300,
        "NeutroniumInGround": 10000, "ColonistPopulation": 25000000, "ColonistTax": 79, "RaceTaxModifier": 50,
        "Supplies": 32767, "Factories": 350, "NativeRace": 6, "NativeGovernment": 9,
        "NativePopulation": 25000000, "NativeTax": 40})");
    ASSERT_EQ(result.ExitStatus, 0) << result.Stderr;
    const Json out = OnlyLine(result);
    // 0.7 has no exact binary form, and the single differs from the double. The expected value is
    // therefore the single widened to double; a comparison with the literal 0.7 would fail.
    EXPECT_EQ(out["state"]["RaceMiningRate"].get<double>(), static_cast<double>(0.7f));
    // 300 mines at density 15 reach 45 KT, and 45 * 0.7 is 31.5, which would round up to 32. The
    // single nearest to 0.7 lies slightly below it, so the product stays just under 31.5 and
    // rounds to 31.
    EXPECT_EQ(out["state"]["NeutroniumMined"], 31) << "the single 0.7 mines 31 KT, not 32";
    EXPECT_EQ(out["state"]["GovernmentTaxFactor"], 18) << "the factor follows the government when not given";
    // 32767 supplies and 350 from the factories make 33117, one of two results here that do not
    // fit a signed 16-bit number. The other is the native income of 180000.
    EXPECT_EQ(out["state"]["NewSupplies"], 33117);
    EXPECT_EQ(out["state"]["NativeIncome"], 180000);
    // These two labels start with a blank and do not group their thousands, unlike the population
    // text "3,000,000" of the default world.
    EXPECT_EQ(out["texts"]["lblNewSupplies"], " 33117 KT");
    EXPECT_EQ(out["texts"]["lblNativeIncome"], " 180000 MC");
}

TEST(EconomicsCommandTest, AnswersEachObjectOfTheStreamOnItsOwnLine) {
    // The second object has line ends between and inside its fields, and the third has none after
    // it. Objects must therefore be told apart by their JSON structure and not by lines.
    const CalcResult result =
        RunCalc({"economics"}, "{\"ColonistTax\": 100}\n{\n  \"ColonistTax\":\n 80\n}\n{}");
    ASSERT_EQ(result.ExitStatus, 0) << result.Stderr;
    const std::vector<std::string> lines = result.Lines();
    ASSERT_EQ(lines.size(), 3u) << "three objects, one spread over several lines, give three lines";
    EXPECT_EQ(Json::parse(lines[0])["state"]["NewColonistHappiness"], 28);
    EXPECT_EQ(Json::parse(lines[0])["state"]["ColonistNewAttitude"], "rioting");
    // 3,000,000 colonists at 80 % pay 2400 MC, by the same scale that gives 300 MC at 10 %. The
    // empty object after it must fall back to a tax of 0 and an income of 0; a rate left over from
    // this one would show there.
    EXPECT_EQ(Json::parse(lines[1])["state"]["ColonistIncome"], 2400);
    EXPECT_EQ(Json::parse(lines[2])["state"]["ColonistIncome"], 0);
}

// The stream keeps one state and one texts list from object to object, as the window does: nothing of one
// answer may reach the next, also after an object refused half-way through its fields.
TEST(EconomicsCommandTest, EachAnswerOfAStreamIsTheAnswerToItsObjectAlone) {
    // Neighbours set different fields, so a leftover of one object would change the answer of a
    // later one that omits the field. The fourth gives four other fields before Factories 99999,
    // which tests that a refusal also undoes what was already taken. The empty object comes last
    // because it shows every default.
    const std::vector<std::string> objects = {
        R"({"PlanetName": "Vega \"Prime\"", "ColonistRace": 1, "ColonistPopulation": 900000, "ColonistTax": 12,
            "Mines": 300, "Factories": 200, "NeutroniumInGround": 5, "NeutroniumDensity": 90})",
        R"({"NativeRace": 3, "NativeGovernment": 6, "NativePopulation": 4000000, "NativeTax": 20,
            "ColonistPopulation": 50000, "Supplies": 32000})",
        R"({"Temperature": 2, "ColonistPopulation": 25000000, "ColonistsEatSupplies": 1,
            "HissMissionEnabled": 1, "ShipsHissing": 12, "ColonistHappiness": 30, "NativeRace": 9})",
        R"({"Mines": 400, "ColonistTax": 50, "NativeRace": 5, "NativePopulation": 12, "Factories": 99999})",
        R"({"ColonistRace": 2, "RaceTaxModifier": 15, "NativeRace": 7, "NativeGovernment": 0,
            "NativePopulation": 800000})",
        "{}",
    };
    std::string stream;
    std::vector<std::string> alone;
    for (const std::string& object : objects) {
        stream += object + "\n";
        // Each object gets a process of its own here, so its answer cannot depend on an earlier
        // object. That makes these outputs the reference for the single run over the whole stream.
        const CalcResult single = RunCalc({"economics"}, object);
        alone.push_back(single.Stdout);
    }
    const CalcResult together = RunCalc({"economics"}, stream);
    EXPECT_EQ(together.ExitStatus, 2) << "the fourth object is refused";
    std::string expected;
    for (const std::string& answer : alone) {
        expected += answer;
    }
    // This guards the comparison below. If every single run had failed, the expected text would be
    // empty and an empty stream output would match it.
    for (size_t i = 0; i < alone.size(); ++i) {
        ASSERT_EQ(alone[i].empty(), i == 3) << "object " << i + 1 << " alone: only the fourth is refused";
    }
    // The raw output is compared, not parsed JSON, so the order of fields, the spelling of numbers
    // and the line ends must agree too. The refused object adds an empty string and leaves no gap
    // between its neighbours.
    EXPECT_EQ(together.Stdout, expected) << "every answer of the stream must be its object's answer alone";
}

// Clans is the number and Text the same value as displayed, with its separators. Both are given
// because the program answers with both, and -1 is a valid expectation for Clans.
struct PopulationCase {
    const char* Name;
    const char* Input;
    int Clans;
    const char* Text;
};

// Test names and failure reports show the case by its name.
void PrintTo(const PopulationCase& c, std::ostream* os) {
    *os << c.Name;
}

// The fixture has no state of its own; it exists so that TEST_P can reach its case through
// GetParam.
class PopulationCommandTest : public testing::TestWithParam<PopulationCase> {};

TEST_P(PopulationCommandTest, GivesTheOptimizersClans) {
    const CalcResult result = RunCalc({"population"}, GetParam().Input);
    ASSERT_EQ(result.ExitStatus, 0) << result.Stderr;
    const Json out = OnlyLine(result);
    EXPECT_EQ(out["MaxColonistClans"], GetParam().Clans);
    EXPECT_EQ(out["texts"]["MaxClans"], GetParam().Text);
}

// The 45399 at 15 degrees equals 100000 * sin(15 * pi / 100), rounded. MinusOne expects the result
// -1 as an ordinary answer with status 0, not as an error. The lambda turns Name into part of the
// test's name, so names must be unique and hold letters and digits without blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopulationCommandTest,
    testing::Values(PopulationCase{"Defaults", "{}", 100000, "100,000"},
                    PopulationCase{"CrystalPeopleAtLoad", R"({"Race": 7})", 50000, "50,000"},
                    PopulationCase{"FifteenDegrees", R"({"Temperature": 15, "ClimateDeathRate": 1})", 45399,
                                   "45,399"},
                    PopulationCase{"RobotsInTheDesert",
                                   R"({"Temperature": 100, "ClimateDeathRate": 1, "Race": 9})", 60, "60"},
                    PopulationCase{"NoClimateLimit", R"({"Temperature": 0, "ClimateLimitsPopulation": 0})",
                                   100000, "100,000"},
                    PopulationCase{"MinusOne", R"({"Temperature": 0, "ClimateDeathRate": 100})", -1, "-1"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FightersCommandTest, GivesTheFightersAndTheirCosts) {
    // Blanks on one line are enough to separate objects; no line end is needed.
    const CalcResult result = RunCalc({"fighters"}, R"({"Cargo": 999} {"Cargo": 9} {})");
    ASSERT_EQ(result.ExitStatus, 0) << result.Stderr;
    const std::vector<std::string> lines = result.Lines();
    ASSERT_EQ(lines.size(), 3u);
    // A fighter takes 10 KT of cargo and costs 3 tritanium, 2 molybdenum and 5 supplies: 999 KT
    // hold 99, which cost 297, 198 and 495. The line is compared as text, so this also fixes the
    // order of the fields and the compact layout. A cargo of 9 is below one fighter and gives 0;
    // 400 KT give 40 fighters and 120 tritanium.
    EXPECT_EQ(lines[0], R"({"FighterCount":99,"TritaniumCost":297,"MolybdenumCost":198,"SuppliesCost":495,)"
                        R"("texts":{"lblTritanium":"297","lblMolybdenum":"198","lblSupplies":"495"}})");
    EXPECT_EQ(Json::parse(lines[1])["FighterCount"], 0);
    EXPECT_EQ(Json::parse(lines[2])["TritaniumCost"], 120) << "the tool opens at 400 KT";
}

TEST(PlanetsCommandTest, ListsEveryRecordWithItsUntrimmedName) {
    ScratchDir dir;
    PlanetRecord first = DistinctRecord(3, 0);
    // 0xE4 is a byte above ASCII and not valid UTF-8 before 'b', so it could not go into JSON text
    // unconverted.
    first.FriendlyCode = {'\xE4', 'b', 'c'};
    WriteFile(dir.Path() / "PDATA1.DAT", DatabaseBytes({first, DistinctRecord(600, 1)}));
    WriteFile(dir.Path() / "PLANET.NM", NamesBytes({{3, "\x80Mira"}, {4, "G\xF6tterfunken"}}));
    const CalcResult result = RunCalc({"planets", dir / "PDATA1.DAT", "--names", dir / "PLANET.NM"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Stderr;
    const Json out = OnlyLine(result);
    EXPECT_EQ(out["PlanetCount"], 2);
    ASSERT_EQ(out["Planets"].size(), 2u);
    const Json& planet = out["Planets"][0];
    EXPECT_EQ(planet.size(), 31u) << "the 30 fields and the name";
    EXPECT_EQ(planet["Owner"].get<int>(), first.Owner);
    EXPECT_EQ(planet["PlanetNumber"], 3);
    // The literal is split because a hex escape takes in every hex digit that follows: "\xA4bc"
    // would be read as one oversized escape, since b and c are hex digits.
    EXPECT_EQ(planet["FriendlyCode"], "\xC3\xA4"
                                      "bc")
        << "8-bit characters come out as their UTF-8 letters";
    EXPECT_EQ(planet["TritaniumOnSurface"].get<int>(), first.TritaniumOnSurface);
    EXPECT_EQ(planet["DuraniumOnSurface"].get<int>(), first.DuraniumOnSurface);
    EXPECT_EQ(planet["Unknown37"].get<int>(), first.Unknown37);
    EXPECT_EQ(planet["ColonistHappiness"].get<int>(), first.ColonistHappiness);
    EXPECT_EQ(planet["TemperatureCode"], 30);
    EXPECT_EQ(planet["Unknown83"].get<int>(), first.Unknown83);
    // The name fills 20 characters: the euro sign, four letters and 15 blanks. Byte 0x80 is the
    // euro sign in Windows-1252 but a control character in ISO-8859-1, so it tells the two
    // character sets apart.
    EXPECT_EQ(planet["Name"], "\u20ACMira               ")
        << "names keep their trailing blanks, and their 8-bit letters are Windows-1252's, as the windows "
           "show them";
    // The key is there with a null value, so a script can tell a planet without a name from one
    // whose name is blank.
    EXPECT_TRUE(out["Planets"][1]["Name"].is_null()) << "planet number 600 has no name";
}

// Args is the whole command line, because some cases fail on their arguments and not on their
// input. Message is a part of the expected error text, not all of it.
struct ErrorCase {
    const char* Name;
    std::vector<std::string> Args;
    const char* Input;
    int ExitStatus;
    const char* Message;
};

// Test names and failure reports show the case by its name.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.Name;
}

class CommandErrorTest : public testing::TestWithParam<ErrorCase> {};

// All checks are EXPECT, so a failing case reports its status, its output and its message
// together.
TEST_P(CommandErrorTest, ExplainsTheErrorOnStandardErrorAndPrintsNoLineForIt) {
    const CalcResult result = RunCalc(GetParam().Args, GetParam().Input);
    EXPECT_EQ(result.ExitStatus, GetParam().ExitStatus);
    EXPECT_EQ(result.Stdout, "") << "a refused input gets no output line";
    EXPECT_NE(result.Stderr.find(GetParam().Message), std::string::npos) << "stderr was: " << result.Stderr;
}

// Status 2 marks a refused input or command line, status 1 a file that cannot be read. The range
// cases step just past a limit, such as 451 against 450 and -201 against -200. Fraction uses 12.5,
// which lies inside 0..100, so that its type alone is at fault. MissingDatabase names two absent
// files and expects the database to be reported. NamesOptionMissing also names an absent database
// yet expects status 2, so the options must be checked before a file is opened.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandErrorTest,
    testing::Values(
        ErrorCase{"UnknownKey", {"economics"}, R"({"Temperatur": 50})", 2, "unknown field \"Temperatur\""},
        ErrorCase{"OutOfRange",
                  {"economics"},
                  R"({"Mines": 451})",
                  2,
                  "field Mines is 451, outside its range 0..450"},
        ErrorCase{"BelowRange",
                  {"economics"},
                  R"({"ColonistHappiness": -201})",
                  2,
                  "field ColonistHappiness is -201, outside its range -200..100"},
        ErrorCase{"WrongType",
                  {"economics"},
                  R"({"Temperature": "warm"})",
                  2,
                  "field Temperature must be a whole number in 0..100"},
        ErrorCase{"Fraction",
                  {"economics"},
                  R"({"ColonistTax": 12.5})",
                  2,
                  "field ColonistTax must be a whole number in 0..100"},
        ErrorCase{
            "PlanetNameNotText", {"economics"}, R"({"PlanetName": 5})", 2, "field PlanetName must be a text"},
        // The factor always follows the government; a script cannot set it apart from it.
        ErrorCase{"GovernmentTaxFactorIsNoInput",
                  {"economics"},
                  R"({"GovernmentTaxFactor": 4})",
                  2,
                  R"(unknown field "GovernmentTaxFactor")"},
        ErrorCase{"PopulationRace",
                  {"population"},
                  R"({"Race": 12})",
                  2,
                  "field Race is 12, outside its range 0..11"},
        ErrorCase{"PopulationUnknownKey", {"population"}, R"({"Temp": 1})", 2, "unknown field \"Temp\""},
        ErrorCase{"FightersCargo",
                  {"fighters"},
                  R"({"Cargo": 1000})",
                  2,
                  "field Cargo is 1000, outside its range 0..999"},
        ErrorCase{"NotAnObject", {"fighters"}, "[1, 2]", 2, "must be a JSON object"},
        ErrorCase{"MissingDatabase",
                  {"planets", "/nonexistent/PDATA1.DAT", "--names", "/nonexistent/PLANET.NM"},
                  "",
                  1,
                  "The planetary database /nonexistent/PDATA1.DAT cannot be read: there is no such file"},
        ErrorCase{"NamesOptionMissing", {"planets", "/nonexistent/PDATA1.DAT"}, "", 2, "--names"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A plain TEST may share the name of the fixture above, because gtest registers the parameterized
// suite as Cases/CommandErrorTest. The bad object stands in the middle to show that reading goes
// on after it: 10 KT give 1 fighter and 20 KT give 2.
TEST(CommandErrorTest, ARefusedObjectLeavesTheOthersAnsweredAndEndsWithStatusTwo) {
    const CalcResult result = RunCalc({"fighters"}, R"({"Cargo": 10} {"Cargo": -1} {"Cargo": 20})");
    EXPECT_EQ(result.ExitStatus, 2);
    const std::vector<std::string> lines = result.Lines();
    ASSERT_EQ(lines.size(), 2u) << "the good objects before and after are answered";
    EXPECT_EQ(Json::parse(lines[0])["FighterCount"], 1);
    EXPECT_EQ(Json::parse(lines[1])["FighterCount"], 2);
    // Inputs are counted from 1 and refused ones count too, so the number is the object's place in
    // the stream and not that of an output line.
    EXPECT_NE(result.Stderr.find("input 2: field Cargo is -1, outside its range 0..999"), std::string::npos)
        << result.Stderr;
}

TEST(PlanetsCommandTest, AShortNamesFileIsAFileErrorNamingIt) {
    ScratchDir dir;
    WriteFile(dir.Path() / "PDATA1.DAT", DatabaseBytes({DistinctRecord(1)}));
    Bytes names = NamesBytes();
    // A full names file has 500 names of 20 bytes, 10000 in all, so this leaves half of it. The
    // database is valid, which leaves the names file as the cause of the error.
    names.resize(5000);
    WriteFile(dir.Path() / "PLANET.NM", names);
    const CalcResult result = RunCalc({"planets", dir / "PDATA1.DAT", "--names", dir / "PLANET.NM"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Stdout, "");
    // The division binds tighter than the plus signs, so dir / "PLANET.NM" becomes the full path
    // first and is then joined into the message.
    EXPECT_NE(result.Stderr.find("The planet names file " + dir / "PLANET.NM" +
                                 " cannot be read: it holds 5000 bytes"),
              std::string::npos)
        << result.Stderr;
}

TEST(PlanetsCommandTest, ADatabaseShorterThanItsCountIsAFileErrorNamingIt) {
    ScratchDir dir;
    // The count is written as 2 with a single record behind it. The need of 172 bytes is 2 for the
    // count and 2 * 85 for the records, while one record gives 2 + 85 = 87.
    WriteFile(dir.Path() / "PDATA1.DAT", DatabaseBytes(2, {DistinctRecord(1)}));
    WriteFile(dir.Path() / "PLANET.NM", NamesBytes());
    const CalcResult result = RunCalc({"planets", dir / "PDATA1.DAT", "--names", dir / "PLANET.NM"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Stdout, "");
    EXPECT_NE(
        result.Stderr.find(dir / "PDATA1.DAT" + " cannot be read: its record count of 2 needs 172 bytes"),
        std::string::npos)
        << result.Stderr;
}

TEST(HelpTest, ListsTheEconomicsSubcommands) {
    const CalcResult result = RunCalc({"--help"});
    EXPECT_EQ(result.ExitStatus, 0);
    // A new subcommand is not checked until its name is added to this list. EXPECT inside the loop
    // lets one run report every name that the help lacks.
    for (const char* name : {"economics", "population", "fighters", "planets"}) {
        EXPECT_NE(result.Stdout.find(name), std::string::npos) << "the help names the subcommand " << name;
    }
}

} // namespace
} // namespace sky::cli_test
