// The mine hit calculator: the chance of at least one mine hit on a trip through a minefield, each light
// year being an independent trial. The odds per light year are a single-precision fraction set from a
// scroll bar counting tenths of a percent.
#pragma once

#include <cstdint>
#include <string>

#include "shell/core/number_format.h"

namespace sky::combat {

struct MineHitState {
    float MineOdds = 0.01f;
    int16_t LYTravelled = 81;
};

void InitializeMineHitValues(MineHitState& state);

// The odds that scroll value v (0 to 1000, tenths of a percent) stands for: v / 1000 as a single.
float MineOddsFromScroll(int16_t scrollValue);

// The trip's hit probability in percent, kept as a single like the window's own figure.
float CalculateMineHit(const MineHitState& state);

// lblMineOdds: the odds in percent with one decimal, for example "1.0%" or "0.5%".
std::string MineOddsText(const MineHitState& state, const NumberFormat& format);

// lblTripHit: a trip probability with two decimals, for example "55.70%".
std::string TripHitText(float tripHit, const NumberFormat& format);

} // namespace sky::combat
