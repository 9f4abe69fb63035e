// Start-up values of the shared record.
#include "shell/core/shared_state.h"

#include <gtest/gtest.h>

namespace sky {
namespace {

// Checks that InitializeSharedState sets up a record completely, whatever it held before. Two
// fields are dirtied first, so the test would notice if old values survived; then the names, the
// factors for each race and the start directory are compared.
TEST(SharedStateTest, StartUpFillsTheRaceTableAndGroundFactors) {
    SharedState state;
    state.PlanetsDir = "left over";
    state.CurrentRace = 5;
    InitializeSharedState(state, "/home/player/Games");
    EXPECT_EQ(state.RaceNames[0], "Non-Specific");
    EXPECT_EQ(state.RaceNames[2], "The Lizards");
    EXPECT_EQ(state.RaceNames[4], "The Fascists");
    EXPECT_EQ(state.RaceNames[11], "Missing Colonies of Man");
    for (int i = 0; i < kRaceCount; ++i) {
        // Index 2 expects 30 for attack and 15 for defence, index 4 expects 15 and 5, the rest 1
        // and 1.
        int16_t attack = i == 2 ? 30 : i == 4 ? 15 : 1;
        int16_t defence = i == 2 ? 15 : i == 4 ? 5 : 1;
        EXPECT_EQ(state.GroundAttackValues[i], attack) << "race " << i;
        EXPECT_EQ(state.GroundDefenceValues[i], defence) << "race " << i;
    }
    EXPECT_EQ(state.CurrentRace, 0);
    EXPECT_TRUE(state.PlanetsDir.empty());
    EXPECT_EQ(state.StartDir, "/home/player/Games") << "letter case is kept on a case-sensitive system";
    EXPECT_EQ(state.SelectedPlanet, 0);
    EXPECT_TRUE(state.Planets.empty());
}

} // namespace
} // namespace sky
