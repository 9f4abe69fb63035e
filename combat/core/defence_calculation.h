// The planetary defence simulation: who wins a ground battle and with how many clans, and what the
// planet brings to a fight against ships (effective mass, beams, fighters). A function of the record's
// inputs and the shared race names and ground combat factors, read afresh at every call, so a factor
// changed in the editor counts at the next calculation.
#pragma once

#include <cstdint>

#include "combat/core/defence_state.h"
#include "shell/core/shared_state.h"
#include "shell/core/status_colours.h"

namespace sky::combat {

enum class DefenceOutcome { DefendersWin, AttackersWin, Draw };

// The colour of the victor label for each outcome: dark green, red, yellow.
Rgb VictorColour(DefenceOutcome outcome);

// The smallest n >= 0 with k * n * (n + 1) + 1 > x, found by counting up as the game does; for whole x
// it is the square root of x / k rounded to nearest.
int16_t RootByCounting(int16_t x, int16_t k);

// Writes every result field of `state` from its inputs and the shared tables and tells the outcome, which
// decides the victor label's colour. The inputs must lie in the ranges the simulator window enforces and
// the shared factors in 0 to 100; within them nothing overflows and nothing divides by zero.
DefenceOutcome CalculateDefence(DefenceState& state, const SharedState& shared);

} // namespace sky::combat
