// The population optimizer's state and its MaxClans caption.
#include "economics/core/population_optimizer.h"

#include <gtest/gtest.h>

#include <ostream>

namespace sky {
namespace {

// Checks the optimizer's opening state, its calculated clans and their caption in two number
// formats. Each row passes through InitializeOptimizer, then direct writes of death rate and
// temperature, then CalculateClans, and the caption is made from the resulting state. The order
// matters, because initialization sets the temperature to 50 and the death rate to 0 and would
// undo earlier writes.
const NumberFormat kGerman{".", ","};

// Limits is handed to CalculateClans unchanged; the row with 0 reaches 100000 clans even at
// temperature 0 and death rate 100.
struct OptimizerCase {
    const char* Name;
    int16_t T;
    int16_t D;
    int16_t Race;
    int16_t Limits;
    int32_t Clans;
    const char* English;
    const char* German;
};

// Test names and failure reports show the case by its name.
void PrintTo(const OptimizerCase& c, std::ostream* os) {
    *os << c.Name;
}

class PopulationOptimizerTest : public testing::TestWithParam<OptimizerCase> {};

TEST_P(PopulationOptimizerTest, ShowsTheClansByTheGroupedMask) {
    const OptimizerCase& c = GetParam();
    PopOptimizerState state;
    InitializeOptimizer(state, c.Race);
    state.ClimateDeathRate = c.D;
    state.Temperature = c.T;
    CalculateClans(state, state.Temperature, c.Limits);
    EXPECT_EQ(state.MaxColonistClans, c.Clans);
    EXPECT_EQ(MaxClansText(state, kEnglishFormat), c.English);
    EXPECT_EQ(MaxClansText(state, kGerman), c.German);
    EXPECT_EQ(state.Temperature, c.T) << "the calculation leaves the temperature alone";
}

// One degree separates 45,399 clans at 15 from 30 clans at 14, so a boundary shifted by one fails.
// The small figures show that no separator appears below a thousand and that -1 keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopulationOptimizerTest,
    testing::Values(OptimizerCase{"AtLoad", 50, 0, 0, 1, 100000, "100,000", "100.000"},
                    OptimizerCase{"AtLoadCrystalPeople", 50, 0, 7, 1, 50000, "50,000", "50.000"},
                    OptimizerCase{"NoLimit", 0, 100, 3, 0, 100000, "100,000", "100.000"},
                    OptimizerCase{"FifteenRateOne", 15, 1, 0, 1, 45399, "45,399", "45.399"},
                    OptimizerCase{"EightyFourRateOne", 84, 1, 0, 1, 48176, "48,176", "48.176"},
                    OptimizerCase{"FourteenRateOne", 14, 1, 0, 1, 30, "30", "30"},
                    OptimizerCase{"HundredRateOneRobots", 100, 1, 9, 1, 60, "60", "60"},
                    OptimizerCase{"RebelsCold", 0, 1, 10, 1, 90000, "90,000", "90.000"},
                    OptimizerCase{"MinusOneClan", 0, 100, 0, 1, -1, "-1", "-1"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PopulationOptimizerTest, OpensAtFiftyDegreesWithoutDeathRateForThePlayersRace) {
    PopOptimizerState state;
    InitializeOptimizer(state, 9);
    EXPECT_EQ(state.Temperature, 50);
    EXPECT_EQ(state.ClimateDeathRate, 0);
    EXPECT_EQ(state.Race, 9);
}

} // namespace
} // namespace sky
