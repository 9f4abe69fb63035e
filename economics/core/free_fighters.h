// The free fighter tool: how many fighters free cargo space holds (one per full 10 KT) and what they cost
// in Tritanium, Molybdenum and supplies.
#pragma once

#include <cstdint>

#include "shell/core/control_texts.h"

namespace sky {

struct FreeFighterState {
    int16_t TritaniumCost = 0;  // KT, 3 per fighter
    int16_t MolybdenumCost = 0; // KT, 2 per fighter
    int16_t SuppliesCost = 0;   // KT, 5 per fighter
};

// Updates the costs for C KT of free cargo space (0..999) and returns the number of fighters.
int16_t CalculateFighters(FreeFighterState& state, int16_t C);

// lblTritanium, lblMolybdenum and lblSupplies, in plain digits.
ControlTexts FighterTexts(const FreeFighterState& state);

} // namespace sky
