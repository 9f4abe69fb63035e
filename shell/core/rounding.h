// Conversions from doubles to the game's integers. The game converts every fractional value by rounding
// to the nearest integer with an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4); this is the
// one place that rule lives, so that every calculation rounds the same way.
#pragma once

#include <cstdint>

namespace sky {

// Nearest integer, ties to even, for any finite double; NaN gives 0 and values beyond the 64-bit range
// saturate, so no caller can meet undefined behaviour.
int64_t RoundHalfEven(double x);

// R32 and R16 of the game: nearest, ties to even, saturated at the ends of the integer width.
int32_t R32(double x);
int16_t R16(double x);

// The integer part of a value ("rounded down" in the game's rules, towards zero for negatives).
int64_t Truncate(double x);

} // namespace sky
