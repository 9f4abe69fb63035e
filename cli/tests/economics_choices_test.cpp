// The choices skyvellum-calc economics makes for every object, as the simulator's lists make them: the
// colonist race brings its tax modifier unless the object sets one, the native race settles the
// government, and --raw-model takes every field as given.
#include <gtest/gtest.h>

#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/tests/run_calc.h"

namespace sky::cli_test {
namespace {

using Json = nlohmann::ordered_json;

struct ChoiceCase {
    std::string Name;
    std::vector<std::string> Args;
    std::string Input;
    Json Expected; // state fields and texts ("lbl...") the answer must hold
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.Name;
}

class ChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTest, AnswerShowsTheChoice) {
    const ChoiceCase& c = GetParam();
    const CalcResult result = RunCalc(c.Args, c.Input + "\n");
    ASSERT_EQ(result.ExitStatus, 0) << result.Stderr;
    const Json answer = Json::parse(result.Stdout);
    for (const auto& [key, value] : c.Expected.items()) {
        const Json& got = key.rfind("lbl", 0) == 0 ? answer["texts"][key] : answer["state"][key];
        EXPECT_EQ(got, value) << key;
    }
}

// The opening world has 3,000,000 colonists; at 10 % and a modifier of 1.0 they pay 300 MC.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceTest,
    testing::Values(
        ChoiceCase{"SolarFederationBringsItsModifier",
                   {"economics"},
                   R"({"ColonistRace": 1, "ColonistTax": 10})",
                   {{"RaceTaxModifier", 20}, {"lblRaceTaxModifier", "2.0"}, {"ColonistIncome", 600}}},
        ChoiceCase{"OtherRacesBringTheirs",
                   {"economics"},
                   R"({"ColonistRace": 4, "ColonistTax": 10})",
                   {{"RaceTaxModifier", 10}, {"lblRaceTaxModifier", "1.0"}, {"ColonistIncome", 300}}},
        ChoiceCase{"AGivenModifierIsTakenAsGiven",
                   {"economics"},
                   R"({"ColonistRace": 1, "RaceTaxModifier": 15, "ColonistTax": 10})",
                   {{"RaceTaxModifier", 15}, {"lblRaceTaxModifier", "1.5"}, {"ColonistIncome", 450}}},
        ChoiceCase{"NativesWithoutAGovernmentGetAnarchy",
                   {"economics"},
                   R"({"NativeRace": 3, "NativeGovernment": 0, "NativePopulation": 1000000})",
                   {{"NativeGovernment", 1}, {"GovernmentTaxFactor", 2}}},
        ChoiceCase{"NativesKeepTheGovernmentGiven",
                   {"economics"},
                   R"({"NativeRace": 3, "NativeGovernment": 6, "NativePopulation": 1000000})",
                   {{"NativeGovernment", 6}, {"GovernmentTaxFactor", 12}}},
        ChoiceCase{
            "NoNativesPayNothing",
            {"economics"},
            R"({"NativeRace": 0, "NativeGovernment": 5, "NativePopulation": 1000000, "NativeTax": 20})",
            {{"NativeGovernment", 0}, {"GovernmentTaxFactor", 0}, {"NativeIncome", 0}}},
        ChoiceCase{"RawModelKeepsTheOpeningModifier",
                   {"economics", "--raw-model"},
                   R"({"ColonistRace": 1, "ColonistTax": 10})",
                   {{"RaceTaxModifier", 10}, {"lblRaceTaxModifier", "1.0"}, {"ColonistIncome", 300}}},
        ChoiceCase{"RawModelKeepsTheGovernmentGiven",
                   {"economics", "--raw-model"},
                   R"({"NativeRace": 0, "NativeGovernment": 5})",
                   {{"NativeGovernment", 5}, {"GovernmentTaxFactor", 10}}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.Name; });

// The advisor's income at its rate carries the Solar Federation's doubled modifier, as the window's would.
TEST(AdviseChoiceTest, AdvisedIncomeCarriesTheRacesModifier) {
    const std::string planet =
        R"("ColonistPopulation": 1000000, "Temperature": 50, "Mines": 0, "Factories": 0)";
    const Json federation =
        Json::parse(RunCalc({"advise"}, "{\"ColonistRace\": 1, " + planet + "}\n").Stdout);
    const Json raw =
        Json::parse(RunCalc({"advise", "--raw-model"}, "{\"ColonistRace\": 1, " + planet + "}\n").Stdout);
    ASSERT_EQ(federation["AdvisedColonistTax"], raw["AdvisedColonistTax"])
        << "the rate does not depend on the modifier";
    EXPECT_EQ(federation["AdvisedColonistIncome"].get<int>(), 2 * raw["AdvisedColonistIncome"].get<int>());
}

} // namespace
} // namespace sky::cli_test
