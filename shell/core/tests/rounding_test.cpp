// Ties-to-even conversion, the game's only rounding rule.
#include "shell/core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sky {
namespace {

// Checks the conversions from floating point to integers at the values where they are easy to get
// wrong. One table goes through both RoundHalfEven and R32, which must agree on small values;
// separate tests cover results too large for the target type, NaN, and cutting off the fraction.
struct RoundCase {
    const char* Name;
    double Input;
    int64_t Expected;
};

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, GivesNearestWithTiesToEven) {
    EXPECT_EQ(RoundHalfEven(GetParam().Input), GetParam().Expected) << GetParam().Name;
    EXPECT_EQ(R32(GetParam().Input), GetParam().Expected) << GetParam().Name;
}

// JustBelowHalf catches rounding done as floor(x + 0.5): that sum comes out as 1.0 in double
// precision and would give 1. JustAboveHalf is the next double after 2.5, so it is no tie and goes
// to 3, where 2.5 goes to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundHalfEvenTest,
    testing::Values(RoundCase{"HalfGoesDownToEvenTwo", 2.5, 2}, RoundCase{"HalfGoesUpToEvenFour", 3.5, 4},
                    RoundCase{"NegativeHalfToEven", -2.5, -2}, RoundCase{"NegativeOddHalf", -3.5, -4},
                    RoundCase{"ZeroPointFive", 0.5, 0}, RoundCase{"OnePointFive", 1.5, 2},
                    RoundCase{"JustBelowHalf", 0.49999999999999994, 0},
                    RoundCase{"JustAboveHalf", 2.5000000000000004, 3}, RoundCase{"NegativeNotHalf", -0.6, -1},
                    RoundCase{"Whole", 31.0, 31}, RoundCase{"SinglePrecisionProduct", 31.4999995, 31}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RoundingTest, SaturatesAtTheIntegerWidthInsteadOfWrapping) {
    EXPECT_EQ(R16(40000.0), 32767);
    EXPECT_EQ(R16(-40000.0), -32768);
    EXPECT_EQ(R32(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(R32(-1e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(RoundHalfEven(HUGE_VAL), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0) << "NaN must never reach an integer field as garbage";
}

TEST(RoundingTest, TruncateKeepsTheIntegerPart) {
    EXPECT_EQ(Truncate(9.99), 9);
    // Cut towards zero; rounding down would give -10.
    EXPECT_EQ(Truncate(-9.99), -9);
    EXPECT_EQ(Truncate(40.0f / 1.0f), 40);
}

} // namespace
} // namespace sky
