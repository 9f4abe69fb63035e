// The tax advisor at its boundaries: the advised rate keeps the people's happiness, one percent more
// does not, for one turn and over several.
#include "economics/core/tax_advisor.h"

#include <gtest/gtest.h>

#include "economics/core/economic_choices.h"
#include "economics/core/economic_model.h"
#include "economics/core/natives.h"
#include "economics/core/projection.h"
#include "economics/core/tests/economic_state_fixture.h"
#include "shell/core/races.h"

namespace sky {
namespace {

using testing_fixtures::SimulatedWorld;

// A million Feudal natives beside the simulated world's 3 million colonists.
EconomicState WithNatives() {
    EconomicState s = SimulatedWorld();
    ChooseNativeRace(s, kHumanoid);
    ChooseNativeGovernment(s, kFeudal);
    s.NativePopulation = 1000000;
    return s;
}

// The people's happiness after `turns` turns of `planet` with its tax (one of the two tax fields) at
// `rate`: the last row's next happiness.
int16_t HappinessAfter(EconomicState planet, int16_t EconomicState::*tax, int16_t rate, int32_t turns,
                       int16_t EconomicState::*happiness) {
    planet.*tax = rate;
    int16_t last = 0;
    ProjectPlanet(planet, turns, [&](const PlanetProjection& p) { last = p.Row().*happiness; });
    return last;
}

EconomicState Turn(EconomicState s, int16_t colonistTax, int16_t nativeTax) {
    s.ColonistTax = colonistTax;
    s.NativeTax = nativeTax;
    CalculateEconomics(s);
    return s;
}

TEST(AdviseTaxTest, AdvisesTheHighestRatesWhoseChangeIsNotNegative) {
    // Colonists: R16(10 - sqrt(3) - 0.8 x rate) is 0 at 10% and -1 at 11%. Natives: R16(5 + 2.5 - 1 -
    // 0.85 x rate) is 0 at 8% (-0.3) and -1 at 9%.
    const EconomicState planet = WithNatives();
    const TaxAdvice advice = AdviseTax(planet);
    ASSERT_EQ(advice.ColonistTax, int16_t(10));
    ASSERT_EQ(advice.NativeTax, int16_t(8));

    EXPECT_GE(Turn(planet, 10, 8).ColonistHappinessChange, 0)
        << "the advised colonist rate keeps them content";
    EXPECT_LT(Turn(planet, 11, 8).ColonistHappinessChange, 0)
        << "one percent more must lower their happiness";
    EXPECT_GE(Turn(planet, 10, 8).NativeHappinessChange, 0) << "the advised native rate keeps them content";
    EXPECT_LT(Turn(planet, 10, 9).NativeHappinessChange, 0) << "one percent more must lower their happiness";

    EXPECT_EQ(advice.ColonistIncome, 300) << "3000000 colonists at 10% pay 300 MC";
    EXPECT_EQ(advice.NativeIncome, 80) << "1000000 Feudal natives at 8% pay 80 MC";
    EXPECT_EQ(advice.TotalIncome, 380);
    EXPECT_EQ(advice.ColonistIncomeOverTurns, 300) << "one turn's advice sums one turn";
}

TEST(AdviseTaxTest, APeopleThatNoTaxKeepsContentHasNoRate) {
    // 25 million natives under Anarchy among 800 structures lose 4 a turn untaxed.
    EconomicState planet = SimulatedWorld();
    ChooseNativeRace(planet, kAmphibian);
    planet.NativePopulation = 25000000;
    planet.Mines = 450;
    planet.Factories = 350;
    planet.NativeTax = 30;
    const TaxAdvice advice = AdviseTax(planet);
    EXPECT_FALSE(advice.NativeTax.has_value()) << "natives who are unhappy untaxed bear no rate";
    EXPECT_EQ(advice.NativeIncome, 0) << "a people without a rate is counted untaxed";
    EXPECT_TRUE(advice.ColonistTax.has_value()) << "the colonists are advised on their own";
}

TEST(AdviseTaxTest, APlanetWithoutNativesHasNoNativeRate) {
    const TaxAdvice advice = AdviseTax(SimulatedWorld());
    EXPECT_FALSE(advice.NativeTax.has_value());
    EXPECT_EQ(advice.ColonistTax, int16_t(10));
}

TEST(AdviseTaxOverTurnsTest, AdvisesTheHighestRateThatEndsWhereItStarted) {
    // Two ships hissing at 5 lift colonists at 90 to the top before each change: a change of -10 a turn
    // brings them back to 90, -11 to 89 and lower. R16(10 - sqrt(colonists / 1000000) - 0.8 x rate) is
    // -10 at 23% while they grow to 3.05 million, and -11 at 24%.
    EconomicState planet = SimulatedWorld();
    planet.ColonistHappiness = 90;
    planet.ShipsHissing = 2;
    const int32_t turns = 3;
    const TaxAdvice advice = AdviseTaxOverTurns(planet, turns);
    ASSERT_EQ(advice.ColonistTax, int16_t(23));
    EXPECT_EQ(AdviseTax(planet).ColonistTax, int16_t(10)) << "one turn's change alone would advise less";

    const auto endsAt = [&](int16_t rate) {
        return HappinessAfter(planet, &EconomicState::ColonistTax, rate, turns,
                              &EconomicState::NewColonistHappiness);
    };
    EXPECT_GE(endsAt(23), 90) << "at the advised rate the colonists end where they started";
    EXPECT_LT(endsAt(24), 90) << "one percent more must leave them below where they started";

    EXPECT_EQ(advice.ColonistIncome, 690) << "3000000 colonists at 23% pay 690 MC in the first turn";
    EXPECT_GT(advice.ColonistIncomeOverTurns, 3 * 690) << "the colonists grow, and pay more, every turn";
}

TEST(AdviseTaxOverTurnsTest, NativesAreAdvisedOverTheTurnsToo) {
    // Natives at 70 grow only while their new happiness is 70 or more; at 8% they hold it exactly.
    EconomicState planet = WithNatives();
    planet.NativeHappiness = 70;
    const TaxAdvice advice = AdviseTaxOverTurns(planet, 4);
    ASSERT_EQ(advice.NativeTax, int16_t(8));
    const auto endsAt = [&](int16_t rate) {
        return HappinessAfter(planet, &EconomicState::NativeTax, rate, 4, &EconomicState::NewNativeHappiness);
    };
    EXPECT_GE(endsAt(*advice.NativeTax), 70) << "the advised rate keeps the natives where they started";
    EXPECT_LT(endsAt(static_cast<int16_t>(*advice.NativeTax + 1)), 70) << "one percent more must not";
}

} // namespace
} // namespace sky
