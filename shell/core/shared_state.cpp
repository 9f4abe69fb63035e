// Start-up values of the shared record; see shared_state.h.
#include "shared_state.h"

#include "races.h"

namespace sky {

// Positions must match the index constants in races.h; a missing entry would be a null pointer,
// which the copy into RaceNames cannot take.
const std::array<const char*, kRaceCount> kRaceTable = {
    "Non-Specific",    "The Solar Federation", "The Lizards", "The Birdmen",
    "The Fascists",    "The Privateers",       "The Cyborg",  "The Crystal People",
    "The Evil Empire", "The Robots",           "The Rebels",  "Missing Colonies of Man",
};

void ResetGroundCombatValues(SharedState& state) {
    // The fill comes first because it overwrites all twelve entries, the Lizards and Fascists
    // included.
    state.GroundAttackValues.fill(1);
    state.GroundDefenceValues.fill(1);
    state.GroundAttackValues[kLizards] = 30;
    state.GroundDefenceValues[kLizards] = 15;
    state.GroundAttackValues[kFascists] = 15;
    state.GroundDefenceValues[kFascists] = 5;
}

// Leaves the planet table, its count and DatabaseLoaded as they are.
void InitializeSharedState(SharedState& state, const std::string& currentDirectory) {
    state.GameDir.clear();
    state.PlanetsDir.clear();
    state.CurrentRace = 0;
    for (int i = 0; i < kRaceCount; ++i) {
        state.RaceNames[i] = kRaceTable[i];
    }
    ResetGroundCombatValues(state);
    // `currentDirectory` must not refer to this state's GameDir or PlanetsDir, since both are
    // already empty here.
    state.StartDir = currentDirectory;
}

} // namespace sky
