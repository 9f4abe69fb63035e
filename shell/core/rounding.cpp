// Ties-to-even rounding with saturation; see rounding.h.
#include "rounding.h"

#include <cmath>
#include <limits>

namespace sky {

namespace {

template <typename Int> Int Saturate(double rounded) {
    if (std::isnan(rounded)) {
        return 0;
    }
    if (rounded <= static_cast<double>(std::numeric_limits<Int>::min())) {
        return std::numeric_limits<Int>::min();
    }
    // The largest 64-bit integer is not a double; anything at or above 2^63 saturates.
    if (rounded >= -static_cast<double>(std::numeric_limits<Int>::min())) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(rounded);
}

} // namespace

int64_t RoundHalfEven(double x) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even unless someone changed it;
    // the explicit formula keeps the rule independent of the floating-point environment.
    double floor = std::floor(x);
    double diff = x - floor;
    double rounded = floor;
    if (diff > 0.5) {
        rounded = floor + 1.0;
    } else if (diff == 0.5) {
        rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    }
    return Saturate<int64_t>(rounded);
}

int32_t R32(double x) {
    int64_t r = RoundHalfEven(x);
    return Saturate<int32_t>(static_cast<double>(r));
}

int16_t R16(double x) {
    int64_t r = RoundHalfEven(x);
    return Saturate<int16_t>(static_cast<double>(r));
}

int64_t Truncate(double x) {
    return Saturate<int64_t>(std::trunc(x));
}

} // namespace sky
