// The choice rules: the tax modifier a colonist race brings, the government the native race settles, the
// tax factor of a government, and what the turn makes of them.
#include "economics/core/economic_choices.h"

#include <gtest/gtest.h>

#include <optional>

#include "economics/core/economic_model.h"
#include "economics/core/natives.h"
#include "economics/core/tests/economic_state_fixture.h"
#include "shell/core/races.h"
#include "shell/core/shared_state.h"

namespace sky {
namespace {

using testing_fixtures::SimulatedWorld;

// Checks how a choice of race or government changes the other fields of a state, and what the
// turn's calculation then earns from them. The choosers write into an EconomicState at once, while
// CalculateEconomics has to be called before an income can be read. Modifiers and factors count in
// tenths, so 10 stands for 1.0 and 20 for 2.0.
TEST(ChooseColonistRaceTest, OnlyTheSolarFederationComesWithTwiceTheTax) {
    for (int16_t race = 0; race < kRaceCount; ++race) {
        EconomicState s = SimulatedWorld();
        // A value that no race brings, so a chooser that left the modifier alone would fail for
        // each race.
        s.RaceTaxModifier = 35;
        ChooseColonistRace(s, race);
        EXPECT_EQ(s.ColonistRace, race);
        EXPECT_EQ(s.RaceTaxModifier, race == kSolarFederation ? 20 : 10)
            << kRaceTable[race] << " must bring its own modifier over the one set by hand";
    }
}

struct GovernmentCase {
    const char* Name;
    int16_t NativeRace;
    int16_t Government;
    // The government the race forces, or nothing when the present one may stay.
    std::optional<int16_t> Chosen;
};

class GovernmentForNativesTest : public ::testing::TestWithParam<GovernmentCase> {};

// Tests the rule twice: first as a plain question, then as applied to a state, where the answer
// must also reach the government and its tax factor.
TEST_P(GovernmentForNativesTest, SettlesTheGovernmentAsTheNativeRaceListDoes) {
    const GovernmentCase& c = GetParam();
    EXPECT_EQ(GovernmentForNatives(c.NativeRace, c.Government), c.Chosen) << c.Name;

    EconomicState s = SimulatedWorld();
    // The government has to be in the state before the race is chosen, because the race's choice
    // decides from the one it finds there.
    ChooseNativeGovernment(s, c.Government);
    // True means that the rule settled a government, even if it equals the old one: no natives
    // with no government still answers true.
    EXPECT_EQ(ChooseNativeRace(s, c.NativeRace), c.Chosen.has_value()) << c.Name;
    // Where nothing was forced, the state must still hold the case's own government.
    const int16_t government = c.Chosen.value_or(c.Government);
    EXPECT_EQ(s.NativeRace, c.NativeRace) << c.Name;
    EXPECT_EQ(s.NativeGovernment, government) << c.Name;
    EXPECT_EQ(s.GovernmentTaxFactor, 2 * government) << c.Name << ": the factor follows the government";
}

// Both outcomes for real natives are here: a missing government becomes Anarchy, an existing one
// stays. Without natives the government is cleared in either case.
INSTANTIATE_TEST_SUITE_P(
    Choices, GovernmentForNativesTest,
    ::testing::Values(GovernmentCase{"NoNativesHaveNoGovernment", kNoNatives, kFeudal, kNoGovernment},
                      GovernmentCase{"NoNativesSelectNoneEvenWhenShown", kNoNatives, kNoGovernment,
                                     kNoGovernment},
                      GovernmentCase{"NativesWithoutAGovernmentGetAnarchy", kAvian, kNoGovernment, kAnarchy},
                      GovernmentCase{"NativesKeepTheirGovernment", kHumanoid, kMonarchy, std::nullopt},
                      GovernmentCase{"UnityIsKept", kSilicanoid, kUnity, std::nullopt}),
    [](const ::testing::TestParamInfo<GovernmentCase>& info) { return std::string(info.param.Name); });

TEST(ChooseNativeRaceTest, NoNativesPayNothing) {
    EconomicState s = SimulatedWorld();
    ChooseNativeRace(s, kHumanoid);
    ChooseNativeGovernment(s, kFeudal);
    s.NativePopulation = 1000000;
    s.NativeTax = 10;
    CalculateEconomics(s);
    // Proves that these natives do pay, so the zero further down can come only from the change of
    // race.
    ASSERT_EQ(s.NativeIncome, 100) << "Feudal natives at 10% pay 1000000 x 10% x 1.0 x 0.001";

    // Population and tax rate stay as they were, leaving the race as the one reason for the
    // missing income.
    ChooseNativeRace(s, kNoNatives);
    CalculateEconomics(s);
    EXPECT_EQ(s.NativeIncome, 0) << "natives of \"No Natives\" must pay no tax whatever their population";
}

TEST(GovernmentTaxFactorTest, TheTurnTakesTheFactorFromTheGovernment) {
    EconomicState s = SimulatedWorld();
    // The fields are set directly, since ChooseNativeGovernment would bring the factor up to date
    // and hide what the turn does.
    s.NativeRace = kInsectoid;
    s.NativeGovernment = kFeudal;
    // Were this factor used, the income would be 200 x 1.8 doubled, 720 MC in place of 400.
    s.GovernmentTaxFactor = 18; // left over from an earlier government
    s.NativePopulation = 2000000;
    s.NativeTax = 10;
    CalculateEconomics(s);
    EXPECT_EQ(s.GovernmentTaxFactor, 10) << "Feudal rule taxes at 1.0";
    EXPECT_EQ(s.NativeIncome, 400) << "2000000 Feudal Insectoids at 10% pay 200 MC, doubled";
}

} // namespace
} // namespace sky
