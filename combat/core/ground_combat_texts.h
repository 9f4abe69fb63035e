// What the ground combat values editor shows: the names of the eleven races of the game (race 0,
// "Non-Specific", is never edited) with their ground attack and defence factors in plain digits, one
// row per race, row i standing for race i + 1.
#pragma once

#include "shell/core/control_texts.h"
#include "shell/core/shared_state.h"

namespace sky::combat {

inline constexpr int kEditedRaceCount = kRaceCount - 1;

// lblRaceNames(i), txtAttackValue(i) and txtDefenceValue(i) for i from 0 to 10, row by row.
ControlTexts GroundCombatValueTexts(const SharedState& shared);

} // namespace sky::combat
