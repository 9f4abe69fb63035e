// The mine hit calculation and its label texts; see mine_hit.h.
#include "combat/core/mine_hit.h"

#include <cmath>

#include "combat/core/mine_hit_fields.h"
#include "shell/core/races.h"

namespace sky::combat {

void InitializeMineHitValues(MineHitState& state) {
    state.MineOdds = MineOddsFromScroll(static_cast<int16_t>(MineHitFieldNamed("vsbMineOdds").Default));
    ApplyDefaults(kMineHitFields, state, kNonSpecific);
}

float MineOddsFromScroll(int16_t scrollValue) {
    return static_cast<float>(scrollValue) / 1000.0f;
}

float CalculateMineHit(const MineHitState& state) {
    // The single odds are widened once; the power and the rest are doubles, and only the result is
    // narrowed again. A zero-length trip is no trial at all, even at certain odds.
    const double miss = 1.0 - static_cast<double>(state.MineOdds);
    const double allMissed = state.LYTravelled == 0 ? 1.0 : std::pow(miss, state.LYTravelled);
    return static_cast<float>(100.0 * (1.0 - allMissed));
}

std::string MineOddsText(const MineHitState& state, const NumberFormat& format) {
    const float percent = state.MineOdds * 100.0f;
    return FormatFixed(percent, 1, format) + "%";
}

std::string TripHitText(float tripHit, const NumberFormat& format) {
    return FormatFixed(tripHit, 2, format) + "%";
}

} // namespace sky::combat
