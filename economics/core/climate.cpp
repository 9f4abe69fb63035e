// Climate capacity and bands; see climate.h.
#include "economics/core/climate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/core/races.h"
#include "shell/core/rounding.h"

namespace sky {

namespace {

// The game measures temperature in hundredths of pi: 100 degrees is one half turn of the sine.
double SineOfTemperature(int16_t T) {
    return std::sin(T * 0.0314159);
}

int32_t Saturate32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

int32_t ClimateCapacity(int16_t T, int16_t D, int16_t R, bool climateLimitsPopulation, int32_t u) {
    const int64_t unit = u;
    if (!climateLimitsPopulation) {
        return Saturate32(100000 * unit);
    }
    int64_t capacity = 0;
    if (D == 0) {
        capacity = R32(100000.0 * u * SineOfTemperature(T));
    } else if (T <= 14) {
        // The quotient is rounded in clans first, so in persons the capacity is always a whole clan.
        capacity = unit * R32((2 * T - D + 3) / static_cast<double>(D));
        if (R == kRebels && capacity < 90000 * unit) {
            capacity = 90000 * unit;
        }
    } else if (T <= 84) {
        capacity = R32(100000.0 * u * SineOfTemperature(T));
    } else {
        capacity = unit * R32((201 - D - 2 * T) / static_cast<double>(D));
        if ((R == kFascists || R == kRobots || R == kRebels) && capacity < 60 * unit) {
            capacity = 60 * unit;
        }
    }
    if (R == kCrystalPeople) {
        capacity = static_cast<int64_t>(T) * 1000 * unit;
    }
    return Saturate32(capacity);
}

ClimateBand ClimateBandOf(int16_t T) {
    if (T <= 14) {
        return {"Arctic", kArctic};
    }
    if (T <= 39) {
        return {"Cool", kGood};
    }
    if (T <= 64) {
        return {"Warm", kGood};
    }
    if (T <= 84) {
        return {"Tropical", kGood};
    }
    return {"Desert", kBad};
}

std::string ClimateName(int16_t T) {
    return ClimateBandOf(T).Name;
}

} // namespace sky
