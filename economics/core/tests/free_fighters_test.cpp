// The free fighter tool: one fighter per full 10 KT of cargo space and its costs.
#include "economics/core/free_fighters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace sky {
namespace {

// C is the cargo space in KT handed to CalculateFighters. The three texts are what the labels must
// read, held apart from the numeric costs so that both are checked.
struct FighterCase {
    const char* Name;
    int16_t C;
    int16_t Fighters;
    const char* Tritanium;
    const char* Molybdenum;
    const char* Supplies;
};

// Test names and failure reports show the case by its name.
void PrintTo(const FighterCase& c, std::ostream* os) {
    *os << c.Name;
}

class FreeFightersTest : public testing::TestWithParam<FighterCase> {};

// CalculateFighters returns the number of fighters and leaves the costs in the state, so it must
// run before the costs are compared and before FighterTexts turns them into label texts.
TEST_P(FreeFightersTest, CostsThreeTwoAndFiveKilotonsPerFighter) {
    const FighterCase& c = GetParam();
    FreeFighterState state;
    EXPECT_EQ(CalculateFighters(state, c.C), c.Fighters) << "fighters in " << c.C << " KT";
    EXPECT_EQ(state.TritaniumCost, 3 * c.Fighters);
    EXPECT_EQ(state.MolybdenumCost, 2 * c.Fighters);
    EXPECT_EQ(state.SuppliesCost, 5 * c.Fighters);
    const ControlTexts texts = FighterTexts(state);
    EXPECT_EQ(TextOf(texts, "lblTritanium"), c.Tritanium);
    EXPECT_EQ(TextOf(texts, "lblMolybdenum"), c.Molybdenum);
    EXPECT_EQ(TextOf(texts, "lblSupplies"), c.Supplies);
}

// 409 KT make 40 full tens, the 9 KT left over hold nothing, and the costs are 3 x 40 = 120, 2 x
// 40 = 80 and 5 x 40 = 200. At 999 KT the 99 fighters need 297, 198 and 495.
INSTANTIATE_TEST_SUITE_P(Cases, FreeFightersTest,
                         testing::Values(FighterCase{"Empty", 0, 0, "0", "0", "0"},
                                         FighterCase{"NineKilotonsHoldNoFighter", 9, 0, "0", "0", "0"},
                                         FighterCase{"TenKilotonsHoldOne", 10, 1, "3", "2", "5"},
                                         FighterCase{"TwelveAfterATieToEven", 12, 1, "3", "2", "5"},
                                         FighterCase{"FourteenAfterATieToEven", 14, 1, "3", "2", "5"},
                                         FighterCase{"Opening", 400, 40, "120", "80", "200"},
                                         FighterCase{"FractionDropped", 409, 40, "120", "80", "200"},
                                         FighterCase{"Largest", 999, 99, "297", "198", "495"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FreeFightersTest, StartsAtZeroBeforeTheFirstCalculation) {
    FreeFighterState state;
    EXPECT_EQ(state.TritaniumCost, 0);
    EXPECT_EQ(state.MolybdenumCost, 0);
    EXPECT_EQ(state.SuppliesCost, 0);
}

// Covers the values between the cases above, such as 15 to 19 KT, where rounding to the nearest
// ten would give two fighters and dropping the fraction gives one.
TEST(FreeFightersTest, EveryCargoFromZeroToNineHundredNinetyNineHoldsItsTens) {
    for (int16_t c = 0; c <= 999; ++c) {
        FreeFighterState state;
        // ASSERT ends the test at the first wrong cargo, so one mistake in the rule does not print
        // hundreds of failures.
        ASSERT_EQ(CalculateFighters(state, c), c / 10) << c << " KT hold one fighter per full 10 KT";
    }
}

} // namespace
} // namespace sky
