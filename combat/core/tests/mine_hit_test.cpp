// The mine hit calculator's worked trips and its two label texts.
#include "combat/core/mine_hit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace sky::combat {
namespace {

// Checks the chance of hitting at least one mine on a trip, from the scroll value to the text on
// the label. MineOddsFromScroll turns tenths of a percent into odds, which a MineHitState holds
// beside the distance; CalculateMineHit reads that state and TripHitText formats its result, while
// MineOddsText formats the odds straight from the state. The tables pin down shown texts, and the
// sweeps compare the floats exactly. This format puts a comma before the decimals, to show that
// the sign is not fixed.
const NumberFormat kGerman{".", ","};

// ScrollValue counts tenths of a percent per light year, so 25 means 2.5%. TripHit is the whole
// label text, with two decimals and the percent sign.
struct TripCase {
    const char* Name;
    int16_t ScrollValue;
    int16_t LYTravelled;
    const char* TripHit;
};

// GoogleTest finds this overload through the namespace of TripCase, so it must stay beside the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const TripCase& c, std::ostream* os) {
    *os << c.Name;
}

class MineHitTripTest : public testing::TestWithParam<TripCase> {};

// The chance is 100 * (1 - (1 - odds)^distance). Scroll value 10 over 10 light years gives 1 -
// 0.99^10 = 0.0956, shown as 9.56%.
TEST_P(MineHitTripTest, ShowsTheChanceOfAtLeastOneHit) {
    const TripCase& c = GetParam();
    MineHitState state;
    state.MineOdds = MineOddsFromScroll(c.ScrollValue);
    state.LYTravelled = c.LYTravelled;
    EXPECT_EQ(TripHitText(CalculateMineHit(state), kEnglishFormat), c.TripHit)
        << c.ScrollValue << " tenths of a percent per light year over " << c.LYTravelled << " light years";
}

// NoTripAtCertainOdds is the corner of the formula: 0 to the power 0 counts as 1, so a trip of no
// length gives 0.00% even at certain odds.
INSTANTIATE_TEST_SUITE_P(
    Trips, MineHitTripTest,
    testing::Values(
        TripCase{"TenthOfAPercent", 1, 81, "7.78%"}, TripCase{"HalfAPercent", 5, 81, "33.37%"},
        TripCase{"OnePercent", 10, 81, "55.70%"}, TripCase{"OneAndAHalfPercent", 15, 81, "70.60%"},
        TripCase{"TwoAndAHalfPercent", 25, 81, "87.14%"}, TripCase{"TenPercent", 100, 81, "99.98%"},
        TripCase{"CertainHit", 1000, 81, "100.00%"}, TripCase{"LongestTrip", 10, 162, "80.37%"},
        TripCase{"TenLightYears", 10, 10, "9.56%"}, TripCase{"OneLightYear", 10, 1, "1.00%"},
        TripCase{"NoTripAtOnePercent", 10, 0, "0.00%"}, TripCase{"NoTripAtCertainOdds", 1000, 0, "0.00%"},
        TripCase{"CertainOddsOneLightYear", 1000, 1, "100.00%"}, TripCase{"NoMinesShortTrip", 0, 1, "0.00%"},
        TripCase{"NoMinesLongestTrip", 0, 162, "0.00%"}, TripCase{"NoMinesNoTrip", 0, 0, "0.00%"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MineHitTest, StartsAtOnePercentOverEightyOneLightYears) {
    MineHitState state;
    // Both fields first get values other than the defaults, so an initialiser that left one
    // untouched would fail here.
    state.MineOdds = 0.5f;
    state.LYTravelled = 3;
    InitializeMineHitValues(state);
    EXPECT_EQ(state.MineOdds, MineOddsFromScroll(10)) << "the odds start at scroll value 10, one percent";
    EXPECT_EQ(state.LYTravelled, 81);
    EXPECT_EQ(TripHitText(CalculateMineHit(state), kEnglishFormat), "55.70%");
}

TEST(MineHitTest, OddsAreTheNearestSingleToTheScrollValueInThousandths) {
    for (int16_t v = 0; v <= 1000; ++v) {
        // Dividing by 1000.0 keeps the fraction; the integer division v / 1000 would give 0 for
        // each value below 1000.
        ASSERT_EQ(MineOddsFromScroll(v), static_cast<float>(v / 1000.0))
            << "scroll value " << v << " must give the single nearest to " << v << "/1000";
    }
}

// Covers 1001 scroll values times 163 distances, and stops at the first mismatch.
TEST(MineHitTest, EveryTripMatchesTheFormulaInDoublesStoredAsSingle) {
    MineHitState state;
    for (int16_t v = 0; v <= 1000; ++v) {
        for (int16_t ly = 0; ly <= 162; ++ly) {
            state.MineOdds = MineOddsFromScroll(v);
            state.LYTravelled = ly;
            // The expected value starts from the odds already rounded to single. Starting from v /
            // 1000.0 would begin with a slightly different number and could miss the exact
            // comparison in the last digit.
            const double odds = state.MineOdds;
            const float expected =
                static_cast<float>(100.0 * (1.0 - std::pow(1.0 - odds, static_cast<double>(ly))));
            ASSERT_EQ(CalculateMineHit(state), expected)
                << "scroll value " << v << " over " << ly << " light years";
        }
    }
}

// One scroll value with its text in both formats, so that both are checked on the same odds.
struct OddsCase {
    const char* Name;
    int16_t ScrollValue;
    const char* English;
    const char* German;
};

void PrintTo(const OddsCase& c, std::ostream* os) {
    *os << c.Name;
}

class MineOddsTextTest : public testing::TestWithParam<OddsCase> {};

TEST_P(MineOddsTextTest, ShowsThePercentWithOneDecimal) {
    MineHitState state;
    state.MineOdds = MineOddsFromScroll(GetParam().ScrollValue);
    EXPECT_EQ(MineOddsText(state, kEnglishFormat), GetParam().English)
        << "scroll value " << GetParam().ScrollValue << " is that many tenths of a percent";
    EXPECT_EQ(MineOddsText(state, kGerman), GetParam().German) << "the decimal sign follows the locale";
}

INSTANTIATE_TEST_SUITE_P(Odds, MineOddsTextTest,
                         testing::Values(OddsCase{"NoMines", 0, "0.0%", "0,0%"},
                                         OddsCase{"HalfAPercent", 5, "0.5%", "0,5%"},
                                         OddsCase{"OnePercent", 10, "1.0%", "1,0%"},
                                         OddsCase{"OneStepUp", 11, "1.1%", "1,1%"},
                                         OddsCase{"TwentyThreePointSeven", 237, "23.7%", "23,7%"},
                                         OddsCase{"Certain", 1000, "100.0%", "100,0%"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The same trip as the start-up test, 1% over 81 light years, so only the decimal sign may differ
// from 55.70%.
TEST(MineHitTest, TripTextUsesTheLocalesDecimalSign) {
    MineHitState state;
    InitializeMineHitValues(state);
    EXPECT_EQ(TripHitText(CalculateMineHit(state), kGerman), "55,70%");
}

} // namespace
} // namespace sky::combat
