// The free fighter tool; see free_fighters.h.
#include "economics/core/free_fighters.h"

#include <cmath>

#include "shell/core/number_format.h"

namespace sky {

int16_t CalculateFighters(FreeFighterState& state, int16_t C) {
    // The tool divides in single precision and drops the fraction: 409 KT hold 40 fighters.
    const float fighters = std::floor(static_cast<float>(C) / 10.0f);
    const int16_t FighterCount = static_cast<int16_t>(fighters);
    state.TritaniumCost = static_cast<int16_t>(3 * FighterCount);
    state.MolybdenumCost = static_cast<int16_t>(2 * FighterCount);
    state.SuppliesCost = static_cast<int16_t>(5 * FighterCount);
    return FighterCount;
}

ControlTexts FighterTexts(const FreeFighterState& state) {
    return {
        {"lblTritanium", P(state.TritaniumCost)},
        {"lblMolybdenum", P(state.MolybdenumCost)},
        {"lblSupplies", P(state.SuppliesCost)},
    };
}

} // namespace sky
