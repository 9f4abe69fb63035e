// The population optimizer; see population_optimizer.h.
#include "economics/core/population_optimizer.h"

#include "economics/core/climate.h"
#include "economics/core/population_optimizer_fields.h"

namespace sky {

// Fills the optimizer's inputs from its field table, then computes and formats the clan maximum;
// CalculateClans reads death rate and race from the state, so both must be stored first.
void InitializeOptimizer(PopOptimizerState& state, int16_t currentRace) {
    ApplyDefaults(kOptimizerFields, state, currentRace);
}

void CalculateClans(PopOptimizerState& state, int16_t T, int16_t climateLimitsPopulation) {
    // Only 1 turns the climate limit on.
    state.MaxColonistClans =
        ClimateCapacity(T, state.ClimateDeathRate, state.Race, climateLimitsPopulation == 1, kClansUnit);
}

std::string MaxClansText(const PopOptimizerState& state, const NumberFormat& format) {
    return FormatGrouped(state.MaxColonistClans, format);
}

} // namespace sky
