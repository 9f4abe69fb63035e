// The climate of a planet: the largest colonist population it supports (the climate capacity rule, one
// function for the simulator, which counts persons, and the population optimizer, which counts clans) and
// the climate band that names the temperature.
#pragma once

#include <cstdint>
#include <string>

#include "shell/core/status_colours.h"

namespace sky {

// Units of the climate capacity: persons (one clan is 100 persons) or clans.
inline constexpr int32_t kPersonsUnit = 100;
inline constexpr int32_t kClansUnit = 1;

// The climate capacity in the unit u for temperature T, climate death rate D (percent) and colonist race
// R. Without the climate limit every planet holds 100000 clans. With it: a death rate of 0 takes the sine
// rule at every temperature; otherwise cold planets (T <= 14) and hot ones (T >= 85) take the death-rate
// formulas, rounded in clans before being counted in u, with floors of 90000 clans for the Rebels on cold
// planets and 60 clans for the Fascists, Robots and Rebels on hot ones; temperate planets take the sine
// rule. The Crystal People then hold T x 1000 clans whatever the death rate. Results of 0 or below are
// kept: a harsh planet can hold less than nothing.
int32_t ClimateCapacity(int16_t T, int16_t D, int16_t R, bool climateLimitsPopulation, int32_t u);

struct ClimateBand {
    const char* Name;
    Rgb Colour;
};

// "Arctic" (up to 14, blue), "Cool" (15..39), "Warm" (40..64), "Tropical" (65..84), all green, and
// "Desert" (85 and above, red).
ClimateBand ClimateBandOf(int16_t T);
std::string ClimateName(int16_t T);

} // namespace sky
