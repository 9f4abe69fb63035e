// The population optimizer: the most colonist clans a planet of a given temperature holds for a race
// under the host's climate settings, by the same climate capacity rule as the simulator, counted in clans.
#pragma once

#include <cstdint>
#include <string>

#include "shell/core/number_format.h"

namespace sky {

struct PopOptimizerState {
    int16_t Temperature = 0;
    int16_t ClimateDeathRate = 0; // percent
    int16_t Race = 0;
    int32_t MaxColonistClans = 0;
};

// The state of a freshly opened optimizer: temperature 50, death rate 0, the player's race.
void InitializeOptimizer(PopOptimizerState& state, int16_t currentRace);

// MaxColonistClans for temperature T (the window always passes Temperature) with the state's death rate
// and race; the window stores its death rate bar into the state first and passes its climate check box
// (0 or 1) here, since the check box has no field of its own. Supplies play no part in the optimizer.
void CalculateClans(PopOptimizerState& state, int16_t T, int16_t climateLimitsPopulation);

// The caption of MaxClans: MaxColonistClans by the mask "###,##0".
std::string MaxClansText(const PopOptimizerState& state, const NumberFormat& format);

} // namespace sky
