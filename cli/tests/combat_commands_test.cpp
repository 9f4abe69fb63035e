// skyvellum-calc defence and minehit from the outside: the program is run on a stream of JSON objects and
// its output lines, error messages and exit status are checked as a script would see them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/tests/run_calc.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using sky::cli_test::CalcResult;
using sky::cli_test::RunCalc;

// Gives the keys in the order the program wrote them. That needs ordered_json, as plain json sorts
// its keys and would hide a change of order.
std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

// Runs three battles in one stream: one the attackers win, one the defenders hold with a
// starbase's help, and one that is too close to call. Together they cover the three colours of the
// victor's label.
TEST(DefenceCommandTest, AnswersEachBattleWithTheWholeRecordItsColourAndItsTexts) {
    const CalcResult run =
        RunCalc({"defence"}, R"({"DefendingRace": 1, "AttackingRace": 2, "AttackingClans": 10}
{"DefendingRace": 1,
 "DefencePosts": 100, "StarbaseInOrbit": 1, "StarbaseDefence": 50, "BeamTech": 7, "FightersOnStarbase": 20}
{"DefendingRace": 2, "DefendingClans": 1, "AttackingRace": 1, "AttackingClans": 10}
)");
    const std::vector<std::string> lines = run.Lines();
    // These are ASSERTs because the lines are indexed below; with fewer than three the test has to
    // stop here.
    ASSERT_EQ(run.ExitStatus, 0) << "valid battles must end with status 0; errors: " << run.Stderr;
    ASSERT_EQ(lines.size(), 3u) << "each input object, even one spread over two lines, gets one line";

    const ordered_json lizards = ordered_json::parse(lines[0]);
    // Comparing the whole list of keys fails on a key that is missing, added or moved, not only on
    // a wrong value.
    EXPECT_EQ(Keys(lizards), (std::vector<std::string>{"state", "colours", "texts"}));
    EXPECT_EQ(Keys(lizards["state"]),
              (std::vector<std::string>{
                  "UpdatingControls", "DefenceFactor",      "CombatBalance",   "DefendingRace",
                  "DefendingClans",   "DefencePosts",       "StarbaseInOrbit", "StarbaseDefence",
                  "BeamTech",         "FightersOnStarbase", "AttackingRace",   "AttackingClans",
                  "Victor",           "SurvivingClans",     "EffectiveMass",   "TotalFighterCompliment",
                  "PlanetFighters",   "BeamType",           "BeamCount",       "BeamArmament"}))
        << "the state lists every field of the record but the beam names, in the record's order";
    EXPECT_EQ(Keys(lizards["texts"]),
              (std::vector<std::string>{"txtDefendingClans", "lblDefendingTroops", "txtDefencePosts",
                                        "chkStarbaseInOrbit", "lblStarbaseDefence", "lblBeamTech",
                                        "lblFightersOnStarbase", "txtAttackingClans", "lblAttackingTroops",
                                        "lblVictor", "lblSurvivingClans", "lblEffectiveMass",
                                        "lblTotalFighterCompliment", "lblBeamArmament"}))
        << "the texts cover every control the simulator writes, in display order";
    // A balance below zero is in the attackers' favour. Its size divided by their factor gives the
    // clans left: 200 / 30 is 6.67, and the fraction is dropped.
    EXPECT_EQ(lizards["state"]["CombatBalance"], -200);
    EXPECT_EQ(lizards["state"]["Victor"], "The Lizards");
    EXPECT_EQ(lizards["state"]["SurvivingClans"], 6) << "200 over a factor of 30 leaves 6 whole clans";
    EXPECT_EQ(lizards["colours"]["lblVictor"], "#FF0000") << "attackers who win are shown in red";
    // The label counts colonists, not clans: 10 clans of 100 are 1,000, grouped with a comma when
    // no locale is given.
    EXPECT_EQ(lizards["texts"]["lblAttackingTroops"], "(1,000 Colonists)");

    const ordered_json starbase = ordered_json::parse(lines[1]);
    // The state holds bare numbers, while the texts below carry the unit, the leading space and
    // the grouping of the display.
    EXPECT_EQ(starbase["state"]["EffectiveMass"], 250);
    EXPECT_EQ(starbase["state"]["BeamType"], 8) << "the starbase's Phaser beats the planet's Heavy Blaster";
    EXPECT_EQ(starbase["texts"]["lblBeamArmament"], " 7 Phasers");
    EXPECT_EQ(starbase["texts"]["lblEffectiveMass"], " 250 KT");
    // The 30 fighters are 10 more than the 20 given for the starbase, so the planet adds its own.
    EXPECT_EQ(starbase["texts"]["lblTotalFighterCompliment"], "30");
    EXPECT_EQ(starbase["colours"]["lblVictor"], "#008000") << "defenders who hold are shown in dark green";

    const ordered_json narrow = ordered_json::parse(lines[2]);
    // The balance is above zero, so the defenders are ahead, and still the result is a draw with a
    // colour of its own.
    EXPECT_EQ(narrow["state"]["CombatBalance"], 5);
    EXPECT_EQ(narrow["state"]["Victor"], "Draw") << "a win by less than a clan is a draw";
    EXPECT_EQ(narrow["colours"]["lblVictor"], "#FFFF00");
}

// Holds single results of many battles, each checked in one field of the state. All go through one
// run of the program, one object a line, so the answer at index i belongs to the case at index i.
TEST(DefenceCommandTest, HoldsTheWorkedDefenceFactorsAndPlanets) {
    // Expected is a json value so that one table can hold both numbers and texts.
    struct Worked {
        const char* Input;
        const char* Field;
        json Expected;
    };
    // Some cases come in pairs around a rule. 180 and 181 defence posts stand on either side of a
    // step from Heavy Disruptors to Heavy Phasers. With StarbaseInOrbit 0 the mass stays at 100
    // although a starbase defence of 200 is given, so the starbase's values count only when it is
    // there. In the case with a factor table, race 1 takes the value at index 1, the 10, which
    // shows that the race number is used as the index directly.
    const std::vector<Worked> worked = {
        {R"({"DefendingRace": 1, "DefencePosts": 10})", "DefenceFactor", 2},
        {R"({"DefendingRace": 1, "DefencePosts": 30})", "DefenceFactor", 2},
        {R"({"DefendingRace": 4, "DefencePosts": 38})", "DefenceFactor", 15},
        {R"({"DefendingRace": 1, "DefencePosts": 1, "GroundDefenceValues": [1, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]})",
         "DefenceFactor", 10},
        {R"({"DefencePosts": 1, "StarbaseInOrbit": 1, "BeamTech": 2})", "BeamArmament", " 1 Plasma Bolt"},
        {R"({"DefencePosts": 180})", "BeamArmament", " 8 Heavy Disruptors"},
        {R"({"DefencePosts": 181})", "BeamArmament", " 8 Heavy Phasers"},
        {R"({"DefencePosts": 500, "StarbaseInOrbit": 1, "StarbaseDefence": 200, "FightersOnStarbase": 60})",
         "TotalFighterCompliment", 82},
        {R"({"StarbaseInOrbit": 1, "FightersOnStarbase": 25})", "BeamArmament", "No Beams"},
        {R"({"StarbaseInOrbit": 0, "StarbaseDefence": 200, "BeamTech": 10, "FightersOnStarbase": 60})",
         "EffectiveMass", 100},
        {R"({"StarbaseInOrbit": 1, "StarbaseDefence": 50, "BeamTech": 7})", "BeamArmament", " 4 Phasers"},
    };
    std::string input;
    for (const Worked& w : worked) {
        input += std::string(w.Input) + "\n";
    }
    const CalcResult run = RunCalc({"defence"}, input);
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(run.ExitStatus, 0) << run.Stderr;
    // Every case must have its line before the loop pairs them by index.
    ASSERT_EQ(lines.size(), worked.size());
    for (size_t i = 0; i < worked.size(); ++i) {
        // The input is repeated in the failure message, since a line number in the output would
        // not tell which battle went wrong.
        EXPECT_EQ(json::parse(lines[i])["state"][worked[i].Field], worked[i].Expected)
            << worked[i].Input << " must give " << worked[i].Field << " " << worked[i].Expected.dump();
    }
}

// The first object brings its own factor tables and the second brings none, with the same clans
// and races, so a table that stayed behind from the first would change the second's result.
TEST(DefenceCommandTest, FightsWithTheGroundCombatTablesOfEachInputAndTheLocalesSeparators) {
    const CalcResult run =
        RunCalc({"--locale", "de", "defence"}, R"({"DefendingRace": 1, "DefendingClans": 150000,
 "AttackingRace": 3, "AttackingClans": 32000,
 "GroundAttackValues": [1, 1, 1, 100, 1, 1, 1, 1, 1, 1, 1, 1],
 "GroundDefenceValues": [1, 20, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]}
{"DefendingRace": 1, "DefendingClans": 150000, "AttackingRace": 3, "AttackingClans": 32000}
)");
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(run.ExitStatus, 0) << run.Stderr;
    ASSERT_EQ(lines.size(), 2u);

    const ordered_json given = ordered_json::parse(lines[0]);
    // Race 1 takes the 20 at index 1 of the defence table, and race 3 the 100 at index 3 of the
    // attack table.
    EXPECT_EQ(given["state"]["DefenceFactor"], 20)
        << "the defenders fight with the factor of the input's table";
    // 150,000 clans at 20 are 3,000,000 and 32,000 clans at 100 are 3,200,000. The state stays a
    // plain number whatever the locale.
    EXPECT_EQ(given["state"]["CombatBalance"], -200000) << "3,000,000 of defence against 3,200,000 of attack";
    EXPECT_EQ(given["state"]["Victor"], "The Birdmen");
    // The attackers' lead of 200,000 divided by their factor of 100 leaves 2,000 clans.
    EXPECT_EQ(given["texts"]["lblSurvivingClans"], "2.000") << "German texts group thousands with a point";
    EXPECT_EQ(given["texts"]["txtDefendingClans"], "150.000");
    // Only the separators follow the locale; the word "Colonists" stays as it is.
    EXPECT_EQ(given["texts"]["lblDefendingTroops"], "(15.000.000 Colonists)");

    const ordered_json startUp = ordered_json::parse(lines[1]);
    // 150,000 less 32,000, as a factor of 1 on each side gives. With the tables of the first
    // object it would be -200,000 again.
    EXPECT_EQ(startUp["state"]["CombatBalance"], 118000)
        << "an object without tables fights with the start-up factors, whatever came before it";
    EXPECT_EQ(startUp["state"]["Victor"], "The Solar Federation");
}

// Checks the odds of one light year and of the whole trip. The expected values agree with 1 - (1 -
// p)^n for odds p over n light years: at 1.0% over 81 that is 1 - 0.99^81, or 55.70%.
TEST(MineHitCommandTest, GivesTheSingleOddsAndBothLabels) {
    struct Trip {
        // The bar counts tenths of a percent, so 10 is 1.0% and 1000 is certain.
        int ScrollValue;
        int LYTravelled;
        const char* MineOdds;
        const char* TripHit;
    };
    // The last rows are the edges: certain odds over no distance give 0.00%, and so do odds of
    // zero over the longest trip.
    const std::vector<Trip> trips = {
        {1, 81, "0.1%", "7.78%"},        {5, 81, "0.5%", "33.37%"},    {10, 81, "1.0%", "55.70%"},
        {15, 81, "1.5%", "70.60%"},      {25, 81, "2.5%", "87.14%"},   {100, 81, "10.0%", "99.98%"},
        {1000, 81, "100.0%", "100.00%"}, {10, 162, "1.0%", "80.37%"},  {10, 10, "1.0%", "9.56%"},
        {10, 1, "1.0%", "1.00%"},        {1000, 0, "100.0%", "0.00%"}, {0, 162, "0.0%", "0.00%"}};
    std::string input;
    for (const Trip& trip : trips) {
        input += json{{"vsbMineOdds", trip.ScrollValue}, {"LYTravelled", trip.LYTravelled}}.dump() + "\n";
    }
    // The empty object goes in last, which is why one line more than the trips is expected and why
    // lines.back() is its answer.
    input += "{}\n";
    const CalcResult run = RunCalc({"minehit"}, input);
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(run.ExitStatus, 0) << run.Stderr;
    ASSERT_EQ(lines.size(), trips.size() + 1);
    for (size_t i = 0; i < trips.size(); ++i) {
        const ordered_json out = ordered_json::parse(lines[i]);
        EXPECT_EQ(Keys(out), (std::vector<std::string>{"MineOdds", "texts"}));
        // The division is done in float and only then widened, to match the program's value
        // exactly. For 10 that is the float nearest to 0.01, which differs from the double 0.01,
        // so a comparison with 10 / 1000.0 would fail.
        EXPECT_EQ(out["MineOdds"].get<double>(),
                  static_cast<double>(static_cast<float>(trips[i].ScrollValue) / 1000.0f))
            << "scroll value " << trips[i].ScrollValue << " must give the single odds exactly";
        EXPECT_EQ(out["texts"]["lblMineOdds"], trips[i].MineOdds);
        EXPECT_EQ(out["texts"]["lblTripHit"], trips[i].TripHit)
            << trips[i].ScrollValue << " tenths of a percent over " << trips[i].LYTravelled << " light years";
    }
    // The same label as the row {10, 81} above, reached through the defaults alone.
    const ordered_json defaults = ordered_json::parse(lines.back());
    EXPECT_EQ(defaults["texts"]["lblTripHit"], "55.70%")
        << "an empty object is one percent over 81 light years";
}

// Runs the same trips twice, once with MineOdds and once with vsbMineOdds, and compares the
// answers line by line.
TEST(MineHitCommandTest, TakesTheOddsAsTheFractionTheBarStandsFor) {
    struct Odds {
        // Kept as text so that the program reads these very characters; "1" and "1.0" are
        // different kinds of number in JSON and must both be taken.
        const char* Fraction;
        int ScrollValue;
    };
    // Each fraction is written as a script would write it; its answer must be the bar value's, exactly.
    const std::vector<Odds> table = {{"0", 0},       {"0.001", 1}, {"0.007", 7}, {"0.01", 10}, {"0.025", 25},
                                     {"0.333", 333}, {"0.5", 500}, {"1", 1000},  {"1.0", 1000}};
    std::string fractions;
    std::string scrollValues;
    for (const Odds& odds : table) {
        // The fraction is pasted in as it stands, since passing it through a json value could
        // write it in another form.
        fractions += std::string(R"({"LYTravelled": 81, "MineOdds": )") + odds.Fraction + "}\n";
        scrollValues += json{{"LYTravelled", 81}, {"vsbMineOdds", odds.ScrollValue}}.dump() + "\n";
    }
    const CalcResult byFraction = RunCalc({"minehit"}, fractions);
    const CalcResult byScrollValue = RunCalc({"minehit"}, scrollValues);
    ASSERT_EQ(byFraction.ExitStatus, 0) << byFraction.Stderr;
    ASSERT_EQ(byScrollValue.ExitStatus, 0) << byScrollValue.Stderr;
    ASSERT_EQ(byFraction.Lines().size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        // The whole lines are compared, so the single odds and both labels must agree down to the
        // last digit.
        EXPECT_EQ(byFraction.Lines()[i], byScrollValue.Lines()[i])
            << "MineOdds " << table[i].Fraction << " must answer as vsbMineOdds " << table[i].ScrollValue;
    }
}

// Message is the beginning of what must follow "input 2: ". It may stop before the end of the
// program's message, as several cases do.
struct ErrorCase {
    const char* Name;
    const char* Subcommand;
    const char* Input;
    const char* Message;
};

// GoogleTest finds this function by the type of its argument, so it has to stay in the namespace
// of ErrorCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.Name;
}

// Carries the cases for both subcommands, as the checks are the same for each.
class CombatCommandErrorTest : public testing::TestWithParam<ErrorCase> {};

// The bad object stands between two empty ones, which are valid because every field has a default.
// Two lines of output then show that the object after the refusal was still answered.
TEST_P(CombatCommandErrorTest, RefusesTheObjectNamingTheFieldAndAnswersTheRest) {
    const ErrorCase& c = GetParam();
    const CalcResult run = RunCalc({c.Subcommand}, std::string("{}\n") + c.Input + "\n{}\n");
    const std::vector<std::string> lines = run.Lines();
    EXPECT_EQ(run.ExitStatus, 2) << "a refused object must end the program with status 2";
    EXPECT_EQ(lines.size(), 2u) << "the refused object gets no line, the objects around it do";
    // The colon after the number is what RunStream writes for a refused object, as opposed to text
    // that ends the stream.
    EXPECT_NE(run.Stderr.find(std::string("input 2: ") + c.Message), std::string::npos)
        << "standard error must name the object and say: " << c.Message << "; it said: " << run.Stderr;
}

// The range cases lie just past an end: 501 over 500, 0 under 1, 163 over 162. For MineOdds,
// 0.0105 falls between the steps 10 and 11, while 1.001 is a whole step but above certain. "[1,
// 2]" is sound JSON of the wrong kind, so it is refused like a bad field and does not end the
// stream.
INSTANTIATE_TEST_SUITE_P(
    Errors, CombatCommandErrorTest,
    testing::Values(
        ErrorCase{"DefencePostsAboveTheScrollBarsTop", "defence", R"({"DefencePosts": 501})",
                  "field DefencePosts is 501, outside its range 0..500"},
        ErrorCase{"BeamTechBelowLevelOne", "defence", R"({"BeamTech": 0})",
                  "field BeamTech is 0, outside its range 1..10"},
        ErrorCase{"FractionalClans", "defence", R"({"AttackingClans": 1.5})",
                  "field AttackingClans must be a whole number in 0..32000, not the number 1.5"},
        ErrorCase{"UnknownField", "defence", R"({"DefenseFactor": 3})", "unknown field \"DefenseFactor\""},
        ErrorCase{"ResultIsNoInput", "defence", R"({"Victor": "Draw"})", "unknown field \"Victor\""},
        ErrorCase{"ShortFactorTable", "defence", R"({"GroundAttackValues": [1, 30]})",
                  "field GroundAttackValues must be an array of 12 whole numbers in 0..100"},
        ErrorCase{"NegativeFactor", "defence",
                  R"({"GroundDefenceValues": [-1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]})",
                  "field GroundDefenceValues[0] is -1, outside its range 0..100"},
        ErrorCase{"FactorAsText", "defence",
                  R"({"GroundDefenceValues": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "5"]})",
                  "field GroundDefenceValues[11] must be a whole number in 0..100"},
        ErrorCase{"DefenceInputNotAnObject", "defence", "[1, 2]", "each input must be a JSON object"},
        ErrorCase{"NegativeMineOdds", "minehit", R"({"vsbMineOdds": -1})",
                  "field vsbMineOdds is -1, outside its range 0..1000"},
        ErrorCase{"TripTooLong", "minehit", R"({"LYTravelled": 163})",
                  "field LYTravelled is 163, outside its range 0..162"},
        ErrorCase{"LightYearsAsText", "minehit", R"({"LYTravelled": "81"})",
                  "field LYTravelled must be a whole number in 0..162"},
        ErrorCase{"OddsBetweenTwoSteps", "minehit", R"({"MineOdds": 0.0105})",
                  "field MineOdds must be a fraction from 0 to 1 in steps of 0.001, not the number 0.0105"},
        ErrorCase{"OddsAboveCertain", "minehit", R"({"MineOdds": 1.001})",
                  "field MineOdds must be a fraction from 0 to 1 in steps of 0.001"},
        ErrorCase{"OddsBelowNone", "minehit", R"({"MineOdds": -0.001})",
                  "field MineOdds must be a fraction from 0 to 1 in steps of 0.001"},
        ErrorCase{"OddsAsText", "minehit", R"({"MineOdds": "0.01"})",
                  "field MineOdds must be a fraction from 0 to 1 in steps of 0.001, not the text \"0.01\""},
        ErrorCase{"OddsGivenBothWays", "minehit", R"({"MineOdds": 0.01, "vsbMineOdds": 10})",
                  "the object gives both field MineOdds and field vsbMineOdds"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
