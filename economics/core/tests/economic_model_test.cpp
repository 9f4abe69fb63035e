// The economic model's worked examples: the default simulated world and the edge cases of each step.
#include "economics/core/economic_model.h"

#include "economics/core/economic_choices.h"
#include "economics/core/natives.h"
#include "shell/core/races.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>

namespace sky {
namespace {

// Race 0 is used so that no race's special rule shifts the numbers. Every worked example below is
// a difference from this state: temperature 50, death rate 1, 3000000 colonists, no taxes and no
// natives.
EconomicState DefaultState() {
    EconomicState state;
    FillNameTables(state);
    InitializeValues(state, 0);
    return state;
}

// This overload takes the race from the shared state and also writes to it by clearing the
// selected planet. Two mineral amounts are made nonzero beforehand, so finding 0 afterwards proves
// a reset and not just a fresh record.
TEST(EconomicModelTest, InitializeValuesPutsTheSimulatedWorldInPlace) {
    SharedState shared;
    shared.CurrentRace = 3;
    shared.SelectedPlanet = 7;
    EconomicState state;
    state.NeutroniumInGround = 99;
    state.MolybdenumOnSurface = 12;
    InitializeValues(state, shared);
    EXPECT_EQ(shared.SelectedPlanet, -1) << "no planet of a database stays selected";
    EXPECT_EQ(state.ColonistRace, 3) << "the colonists are of the player's race";
    EXPECT_EQ(state.PlanetName, "Simulated World");
    EXPECT_EQ(state.ClimateName, "Warm");
    EXPECT_EQ(state.ClimateLimitsPopulation, 1);
    EXPECT_EQ(state.ClimateDeathRate, 1);
    EXPECT_EQ(state.ColonistsEatSupplies, 0);
    EXPECT_EQ(state.Temperature, 50);
    EXPECT_EQ(state.ColonistPopulation, 3000000);
    EXPECT_EQ(state.RaceTaxModifier, 10);
    EXPECT_EQ(state.ColonistHappiness, 100);
    EXPECT_EQ(state.NativeHappiness, 100);
    EXPECT_EQ(state.HissMissionEnabled, 1);
    EXPECT_EQ(state.HissEffect, 5);
    EXPECT_EQ(state.NeutroniumDensity, 50);
    EXPECT_EQ(state.MolybdenumDensity, 50);
    EXPECT_EQ(state.NeutroniumInGround, 0) << "the mineral amounts return to 0";
    EXPECT_EQ(state.MolybdenumOnSurface, 0) << "the mineral amounts return to 0";
}

// The numeric race and government codes index these lists, so the order matters as much as the
// words. Index 0 is the entry for having none, and the checks take the first, a middle and the
// last name.
TEST(EconomicModelTest, FillNameTablesGivesTheNativeListsInIndexOrder) {
    EconomicState state;
    FillNameTables(state);
    EXPECT_EQ(state.NativeRaceNames[0], "No Natives");
    EXPECT_EQ(state.NativeRaceNames[3], "Reptillian");
    EXPECT_EQ(state.NativeRaceNames[9], "Silicanoid");
    EXPECT_EQ(state.NativeGovernmentNames[0], "None");
    EXPECT_EQ(state.NativeGovernmentNames[5], "Feudal");
    EXPECT_EQ(state.NativeGovernmentNames[9], "Unity");
}

TEST(EconomicModelTest, TheDefaultWorldGivesTheKnownProjection) {
    EconomicState s = DefaultState();
    const EconomicColours colours = CalculateEconomics(s);
    // At temperature 50 the sine is practically 1, so the full 100000 clans of 100 colonists fit.
    EXPECT_EQ(s.MaxColonists, 10000000);
    EXPECT_EQ(s.ColonistClans, 30000);
    // 200 + sqrt(30000 - 200) = 372.6, and the factories below follow the same curve from 100: 100
    // + sqrt(29900) = 272.9.
    EXPECT_EQ(s.MaxMines, 373);
    EXPECT_EQ(s.MaxFactories, 273);
    EXPECT_EQ(s.ColonistPercentOfMax, 30);
    EXPECT_EQ(s.MaxNatives, 15159000);
    EXPECT_EQ(s.NativePercentOfMax, 0);
    EXPECT_EQ(s.ColonistIncome, 0);
    EXPECT_EQ(s.NativeIncome, 0);
    EXPECT_EQ(s.TotalIncome, 0);
    // 10 - sqrt(3) = 8.27 rounds to 8. The new happiness would be 108 but is held at 100.
    EXPECT_EQ(s.ColonistHappinessChange, 8);
    EXPECT_EQ(s.NewColonistHappiness, 100);
    EXPECT_EQ(s.ColonistNewAttitude, "happy");
    EXPECT_EQ(s.ColonistAttitude, "happy");
    EXPECT_EQ(s.NativeAttitude, "happy");
    EXPECT_EQ(s.NativeNewAttitude, "happy");
    EXPECT_EQ(s.NativeHappinessChange, 5);
    EXPECT_EQ(s.NewNativeHappiness, 100);
    EXPECT_FLOAT_EQ(s.ColonistGrowth, 5.0f);
    EXPECT_EQ(s.ColonistGrowthClans, 1500);
    // The rate is worked out even with no natives present; it is the clan count below that stays
    // 0.
    EXPECT_FLOAT_EQ(s.NativeGrowth, 4.0f);
    EXPECT_EQ(s.NativeGrowthClans, 0);
    EXPECT_EQ(s.NewSupplies, 0);
    EXPECT_EQ(s.NeutroniumMined + s.DuraniumMined + s.TritaniumMined + s.MolybdenumMined, 0)
        << "nothing is mined with nothing in the ground";
    EXPECT_EQ(s.ClimateName, "Warm");
    EXPECT_EQ(s.RaceMiningRate, 1.0f);
    EXPECT_EQ(s.NativeMiningRate, 1.0f);
    EXPECT_EQ(colours.lblColonistGrowth, kGood) << "a growing population is shown in green";
    EXPECT_EQ(colours.lblColonistGrowthClans, kGood);
    EXPECT_EQ(colours.lblClimate, kGood) << "a warm climate is shown in green";
    EXPECT_EQ(colours.lblColonistAttitude, kGood);
    EXPECT_EQ(colours.lblNativeNewAttitude, kGood);
}

// A worked example: what changes from the default world, and what the model must then give.
struct ModelCase {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* Name;
    // Changes inputs only. It runs before the calculation, so a result written here would be
    // overwritten.
    std::function<void(EconomicState&)> Setup;
    // Receives the state after the calculation together with the colours the calculation returned.
    std::function<void(const EconomicState&, const EconomicColours&)> Check;
};

// Test names and failure reports show the case by its name.
void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.Name;
}

// Holds no state of its own; it only ties the parameter type to the test. Each case builds a new
// default state, so no case can affect another.
class EconomicModelCaseTest : public testing::TestWithParam<ModelCase> {};

TEST_P(EconomicModelCaseTest, HoldsTheWorkedExample) {
    EconomicState s = DefaultState();
    GetParam().Setup(s);
    const EconomicColours colours = CalculateEconomics(s);
    GetParam().Check(s, colours);
}

const ModelCase kModelCases[] = {
    {"ClansTieToEvenTwoHundredFifty", [](EconomicState& s) { s.ColonistPopulation = 250; },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.ColonistClans, 2) << "250 colonists are 2 clans (2.5 goes to the even 2)";
     }},
    {"ClansTieToEvenThreeHundredFifty", [](EconomicState& s) { s.NativePopulation = 350; },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.NativeClans, 4) << "350 natives are 4 clans (3.5 goes to the even 4)";
     }},
    {"CapacityColdRateOne", [](EconomicState& s) { s.Temperature = 14; },
     [](const EconomicState& s, const EconomicColours& c) {
         // (2 x 14 - 1 + 3) / 1 = 30 clans. One degree warmer the sine rule takes over and the
         // capacity runs into millions.
         EXPECT_EQ(s.MaxColonists, 3000);
         EXPECT_EQ(s.ClimateName, "Arctic");
         EXPECT_EQ(c.lblClimate, kArctic) << "an arctic climate is shown in blue";
     }},
    {"CapacityColdRateThree",
     [](EconomicState& s) {
         s.Temperature = 14;
         // (28 - 3 + 3) / 3 = 9.33, rounded to 9 whole clans before it is turned into colonists.
         s.ClimateDeathRate = 3;
     },
     [](const EconomicState& s, const EconomicColours&) { EXPECT_EQ(s.MaxColonists, 900); }},
    {"CapacityHotRateOne", [](EconomicState& s) { s.Temperature = 85; },
     [](const EconomicState& s, const EconomicColours& c) {
         // (201 - 1 - 2 x 85) / 1 = 30 clans, the mirror image of temperature 14.
         EXPECT_EQ(s.MaxColonists, 3000);
         EXPECT_EQ(c.lblClimate, kBad) << "a desert climate is shown in red";
     }},
    {"NegativeCapacityMeansOverpopulated",
     [](EconomicState& s) {
         s.Temperature = 100;
         s.ClimateDeathRate = 5;
     },
     [](const EconomicState& s, const EconomicColours& c) {
         // (201 - 5 - 200) / 5 = -0.8 rounds to -1 clan. The capacity is not raised to 0, so code
         // that divides by it must check first.
         EXPECT_EQ(s.MaxColonists, -100);
         EXPECT_EQ(s.ColonistPercentOfMax, 0) << "no percent of a capacity below 1";
         EXPECT_EQ(c.lblColonistGrowth, kBad) << "any colonists are too many for a negative capacity";
     }},
    {"RobotsHotFloor",
     [](EconomicState& s) {
         // The same climate as the case above, where the formula gives -1 clan; the floor of 60
         // clans lifts it to 6000 colonists.
         s.Temperature = 100;
         s.ClimateDeathRate = 5;
         s.ColonistRace = kRobots;
     },
     [](const EconomicState& s, const EconomicColours&) { EXPECT_EQ(s.MaxColonists, 6000); }},
    {"RebelsColdFloor",
     [](EconomicState& s) {
         // The cold formula alone would give 10 - 1 + 3 = 12 clans, or 1200 colonists; the floor
         // is 90000 clans.
         s.Temperature = 5;
         s.ColonistRace = kRebels;
     },
     [](const EconomicState& s, const EconomicColours&) { EXPECT_EQ(s.MaxColonists, 9000000); }},
    {"CrystalPeopleAnyDeathRate",
     [](EconomicState& s) {
         // Temperature 20 x 1000 clans. The high death rate plays no part, and neither does the
         // sine rule that this temperature would otherwise follow.
         s.Temperature = 20;
         s.ClimateDeathRate = 77;
         s.ColonistRace = kCrystalPeople;
     },
     [](const EconomicState& s, const EconomicColours&) { EXPECT_EQ(s.MaxColonists, 2000000); }},
    {"NoClimateLimit",
     [](EconomicState& s) {
         // With the limit on, temperature 3 would allow only 8 clans plus what the supplies add.
         // With it off the capacity is a flat 100000 clans.
         s.ClimateLimitsPopulation = 0;
         s.Temperature = 3;
         s.ColonistsEatSupplies = 1;
         s.Supplies = 4000;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.MaxColonists, 10000000) << "without the climate limit supplies play no part";
     }},
    {"EatenSuppliesTwentyOneAddNothing",
     [](EconomicState& s) {
         s.ColonistsEatSupplies = 1;
         // One is taken off the sum of supplies and factories before dividing, so 21 counts as 20
         // and lands exactly on a tie.
         s.Supplies = 11;
         s.Factories = 10;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.MaxColonists, 10000000) << "20 / 40 = 0.5 goes to 0";
     }},
    {"EatenSuppliesTwentyTwoAddOneThousand",
     [](EconomicState& s) {
         s.ColonistsEatSupplies = 1;
         // 21 / 40 = 0.525 is just past the tie, so it rounds up to the first extra thousand.
         s.Supplies = 22;
     },
     [](const EconomicState& s, const EconomicColours&) { EXPECT_EQ(s.MaxColonists, 10001000); }},
    {"EatenSuppliesSixtyOneAddTwoThousand",
     [](EconomicState& s) {
         s.ColonistsEatSupplies = 1;
         s.Supplies = 41;
         s.Factories = 20;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.MaxColonists, 10002000) << "60 / 40 = 1.5 goes to 2";
     }},
    {"EatenSuppliesCountAfterCrystalRule",
     [](EconomicState& s) {
         // The race rule gives 30 x 1000 clans = 3000000, and (81 - 1) / 40 = 2 thousands are
         // added on top. In the opposite order the race rule would wipe them out.
         s.ColonistRace = kCrystalPeople;
         s.Temperature = 30;
         s.ColonistsEatSupplies = 1;
         s.Supplies = 81;
     },
     [](const EconomicState& s, const EconomicColours&) { EXPECT_EQ(s.MaxColonists, 3002000); }},
    {"SolarFederationSingleMiningRate",
     [](EconomicState& s) {
         s.ColonistRace = kSolarFederation;
         // 15% of 300 mines is 45, and 45 x 0.7 would be a tie at 31.5. The inputs are picked so
         // that the precision of the rate decides the result.
         s.NeutroniumDensity = 15;
         s.Mines = 300;
         s.NeutroniumInGround = 10000;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.RaceMiningRate, 0.7f);
         // Widening to double exposes the stored value, so a rate kept as the double 0.7 would
         // fail here.
         EXPECT_EQ(static_cast<double>(s.RaceMiningRate), 0.699999988079071);
         EXPECT_EQ(s.NeutroniumMined, 31) << "the single 0.7 makes 31.4999995, which rounds to 31";
     }},
    {"LizardsAndReptilliansMineFourfold",
     [](EconomicState& s) {
         s.ColonistRace = kLizards;
         s.NativeRace = kReptillian;
         s.DuraniumDensity = 25;
         s.Mines = 101;
         s.DuraniumInGround = 5000;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.NativeMiningRate, 2.0f);
         EXPECT_EQ(s.DuraniumMined, 101) << "25% x 2 x 2 x 101 = 101";
     }},
    {"MinesNeverBringUpMoreThanTheGroundHolds",
     [](EconomicState& s) {
         // At the default density of 50 the mines could raise 100 of each mineral. Tritanium stops
         // at the 35 in the ground, while molybdenum gets the full 100.
         s.Mines = 200;
         s.TritaniumInGround = 35;
         s.MolybdenumInGround = 1000;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.TritaniumMined, 35);
         EXPECT_EQ(s.MolybdenumMined, 100);
     }},
    {"HissCapBeforeTheChange",
     [](EconomicState& s) {
         s.ColonistHappiness = 90;
         // Five ships at the default effect of 5 add 25, which would bring 90 to 115.
         s.ShipsHissing = 5;
         s.ColonistTax = 15;
     },
     [](const EconomicState& s, const EconomicColours&) {
         // 10 - sqrt(3) - 12 = -3.73 -> -4, added to the capped 100 (not 115).
         EXPECT_EQ(s.ColonistHappinessChange, -4);
         EXPECT_EQ(s.NewColonistHappiness, 96) << "the hiss raises 90 only to the cap of 100";
     }},
    {"HissOffAddsNothing",
     [](EconomicState& s) {
         // Only the change of 8 is added to 50; with the mission on, the five ships would have
         // added 25 more.
         s.HissMissionEnabled = 0;
         s.ColonistHappiness = 50;
         s.ShipsHissing = 5;
     },
     [](const EconomicState& s, const EconomicColours&) { EXPECT_EQ(s.NewColonistHappiness, 58); }},
    {"FullTaxRiots", [](EconomicState& s) { s.ColonistTax = 100; },
     [](const EconomicState& s, const EconomicColours& c) {
         // 10 - 1.73 - 80 = -71.73 rounds to -72, which takes 100 down to 28, below the 40 needed
         // to pay.
         EXPECT_EQ(s.NewColonistHappiness, 28);
         EXPECT_EQ(s.ColonistNewAttitude, "rioting");
         EXPECT_EQ(c.lblColonistNewAttitude, kBad);
         EXPECT_EQ(s.ColonistIncome, 0) << "rioting colonists pay nothing";
     }},
    {"EightyPercentTaxStillPays", [](EconomicState& s) { s.ColonistTax = 80; },
     [](const EconomicState& s, const EconomicColours& c) {
         // 10 - 1.73 - 64 = -55.73 rounds to -56. At 44 the colonists are still above the limit of
         // 40, so 3000000 x 80% x 0.001 is paid in full.
         EXPECT_EQ(s.NewColonistHappiness, 44);
         EXPECT_EQ(s.ColonistNewAttitude, "very angry");
         EXPECT_EQ(c.lblColonistNewAttitude, kWarning);
         EXPECT_EQ(s.ColonistIncome, 2400);
         EXPECT_EQ(s.TotalIncome, 2400);
     }},
    {"NativesPayOnTheirPresentHappiness",
     [](EconomicState& s) {
         s.NativeRace = kHumanoid;
         ChooseNativeGovernment(s, kFeudal);
         s.NativePopulation = 1000000;
         s.NativeTax = 2;
         // One point below the paying limit. Two ships add 10 and the change is 5 + 2.5 - 1 - 1.7
         // = 4.8, so 5, making the new happiness 54, yet the income follows the 39.
         s.NativeHappiness = 39;
         s.ShipsHissing = 2;
     },
     [](const EconomicState& s, const EconomicColours& c) {
         EXPECT_GE(s.NewNativeHappiness, 40);
         EXPECT_EQ(s.NativeIncome, 0) << "natives at 39 pay nothing even when their new happiness is higher";
         EXPECT_EQ(s.NativeAttitude, "rioting");
         EXPECT_EQ(c.lblNativeAttitude, kBad);
     }},
    {"InsectoidsPayDouble",
     [](EconomicState& s) {
         s.NativeRace = kInsectoid;
         ChooseNativeGovernment(s, kFeudal);
         // 2000000 x 10% x 0.001 = 200, far below the 30000 colonist clans, so the cap does not
         // interfere with the doubling.
         s.NativePopulation = 2000000;
         s.NativeTax = 10;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.NativeIncome, 400) << "200 MC doubled";
         EXPECT_EQ(s.NativeHappinessChange, -2);
     }},
    {"NativesPayAtMostOneMCPerColonistClan",
     [](EconomicState& s) {
         // 10000 colonists are 100 clans, few enough for the cap to decide the income.
         s.ColonistPopulation = 10000;
         s.NativeRace = kHumanoid;
         ChooseNativeGovernment(s, kUnity);
         s.NativePopulation = 20000000;
         s.NativeTax = 20;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.NativeIncome, 100) << "7200 MC lowered to the 100 colonist clans";
     }},
    {"AviansGainTenAfterRounding",
     [](EconomicState& s) {
         s.NativeRace = kAvian;
         ChooseNativeGovernment(s, kAnarchy);
         s.NativeHappiness = 50;
     },
     [](const EconomicState& s, const EconomicColours&) {
         // 5 + 0.5 = 5.5 goes to the even 6, then 10 more.
         EXPECT_EQ(s.NativeHappinessChange, 16);
         // No ship is hissing, so the change goes straight onto the present 50.
         EXPECT_EQ(s.NewNativeHappiness, 66);
     }},
    {"BovinoidsAddSupplies",
     [](EconomicState& s) {
         s.NativeRace = kBovinoid;
         ChooseNativeGovernment(s, kAnarchy);
         s.NativePopulation = 1250000;
         s.Supplies = 100;
         s.Factories = 20;
     },
     [](const EconomicState& s, const EconomicColours&) {
         // One unit for every 10000 natives. The sum below is 100 in store + 20 from factories +
         // 125.
         EXPECT_EQ(s.BovinoidSupplies, 125);
         EXPECT_EQ(s.NewSupplies, 245);
     }},
    {"BovinoidSuppliesAtMostOnePerColonistClan",
     [](EconomicState& s) {
         s.NativeRace = kBovinoid;
         s.NativePopulation = 1250000;
         // Only 50 clans live here, so the 125 units the natives could give are cut to 50.
         s.ColonistPopulation = 5000;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.BovinoidSupplies, 50);
         EXPECT_EQ(s.NewSupplies, 50);
     }},
    {"OverpopulatedArcticPlanet",
     [](EconomicState& s) {
         s.Temperature = 10;
         s.ClimateDeathRate = 10;
         s.ColonistPopulation = 50000;
     },
     [](const EconomicState& s, const EconomicColours& c) {
         // (20 - 10 + 3) / 10 = 1.3 rounds to a single clan.
         EXPECT_EQ(s.MaxColonists, 100);
         EXPECT_EQ(s.ColonistClans, 500);
         EXPECT_EQ(s.ColonistPercentOfMax, 50000) << "the percent is not capped at 100";
         // (500 - 1) x 10% = 49.9 clans, rounded to 50. The percent below is taken from the
         // rounded loss: -50 / 500.
         EXPECT_EQ(s.ColonistGrowthClans, -50);
         EXPECT_FLOAT_EQ(s.ColonistGrowth, -10.0f);
         EXPECT_EQ(c.lblColonistGrowth, kBad) << "a loss is shown in red";
         EXPECT_EQ(c.lblColonistGrowthClans, kBad);
     }},
    {"OverpopulationWithoutClimateLimitStillUsesTheDeathRate",
     [](EconomicState& s) {
         s.ClimateLimitsPopulation = 0;
         s.ClimateDeathRate = 10;
         s.ColonistPopulation = 12000000;
     },
     [](const EconomicState& s, const EconomicColours&) {
         // The flat capacity is 100000 clans and 120000 live here; 10% of the 20000 too many is
         // 2000.
         EXPECT_EQ(s.ColonistGrowthClans, -2000);
         EXPECT_NEAR(s.ColonistGrowth, -1.6666666f, 1e-6);
     }},
    {"NoWholeClanOverpopulatedLosesNothingWithoutALostClan",
     [](EconomicState& s) {
         s.Temperature = 100;
         s.ClimateDeathRate = 5;
         s.ColonistPopulation = 40;
     },
     [](const EconomicState& s, const EconomicColours&) {
         // 40 colonists round to 0 clans, while the capacity is -1 clan. The loss is 1 x 5% = 0.05
         // clan, which rounds to 0, so the percent has no loss to report.
         EXPECT_EQ(s.ColonistClans, 0);
         EXPECT_EQ(s.ColonistGrowthClans, 0);
         EXPECT_EQ(s.ColonistGrowth, 0.0f) << "no whole clan and no clan lost: no loss, never NaN";
     }},
    {"NoWholeClanOverpopulatedLosingAClanLosesEveryone",
     [](EconomicState& s) {
         s.Temperature = 100;
         // At this rate the capacity is (201 - 100 - 200) / 100 = -0.99, again -1 clan, and the
         // whole clan of excess dies. 50 colonists are 0.5 clan, a tie that goes to 0, so the clan
         // lost has no clans to be divided by.
         s.ClimateDeathRate = 100;
         s.ColonistPopulation = 50;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.ColonistClans, 0);
         EXPECT_EQ(s.ColonistGrowthClans, -1);
         EXPECT_TRUE(std::isfinite(s.ColonistGrowth))
             << "a loss of clans from no whole clan is never infinite";
         EXPECT_EQ(s.ColonistGrowth, -100.0f);
     }},
    {"NoGrowthOutsideTheTemperateBands",
     [](EconomicState& s) {
         s.Temperature = 85;
         // A death rate of 0 keeps the sine capacity, about 4.5 million here, so the colonists are
         // not overpopulated. Only the temperature above 84 stops the growth, and zero growth
         // still counts as good.
         s.ClimateDeathRate = 0;
     },
     [](const EconomicState& s, const EconomicColours& c) {
         EXPECT_EQ(s.ColonistGrowth, 0.0f);
         EXPECT_EQ(s.ColonistGrowthClans, 0);
         EXPECT_EQ(c.lblColonistGrowth, kGood);
     }},
    {"NoGrowthPastTheCapacity", [](EconomicState& s) { s.ColonistPopulation = 9600000; },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.ColonistGrowth, 0.0f) << "480000 more would pass 10000000";
         EXPECT_EQ(s.ColonistGrowthClans, 0);
     }},
    {"NoGrowthWhenUnhappy", [](EconomicState& s) { s.ColonistHappiness = 50; },
     [](const EconomicState& s, const EconomicColours&) { EXPECT_EQ(s.ColonistGrowth, 0.0f); }},
    {"TaxSlowsGrowth", [](EconomicState& s) { s.ColonistTax = 5; },
     [](const EconomicState& s, const EconomicColours&) {
         // A tax of 5 halves the rate, 5 / (1 + 5 / 5), and 2.5% of 30000 clans is 750.
         EXPECT_FLOAT_EQ(s.ColonistGrowth, 2.5f);
         EXPECT_EQ(s.ColonistGrowthClans, 750);
     }},
    {"NativesGrowEvenWhenCold",
     [](EconomicState& s) {
         s.Temperature = 10;
         s.NativeRace = kHumanoid;
         s.NativePopulation = 1000000;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.NativeClans, 10000);
         // 4 x sin(10 x 0.0314159) = 1.236 percent. The cold lowers the rate through the sine but
         // does not cut it off as it does for colonists.
         EXPECT_NEAR(s.NativeGrowth, 1.2360669f, 1e-6);
         EXPECT_EQ(s.NativeGrowthClans, 124) << "123.6 clans round to 124";
     }},
    {"NativeGrowthStopsAtTheirCapacity",
     [](EconomicState& s) {
         s.NativeRace = kHumanoid;
         // 4% more would be 600000 natives, past the 15159000 that the planet can hold.
         s.NativePopulation = 15000000;
     },
     [](const EconomicState& s, const EconomicColours&) { EXPECT_EQ(s.NativeGrowth, 0.0f); }},
    {"SuppliesBeyondSixteenBits",
     [](EconomicState& s) {
         s.Supplies = 32767;
         s.Factories = 350;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.NewSupplies, 33117) << "a full store plus the factories is carried exactly";
     }},
    {"EatenFullStoreIsCarriedExactly",
     [](EconomicState& s) {
         s.ColonistsEatSupplies = 1;
         s.Supplies = 32767;
         s.Factories = 350;
     },
     [](const EconomicState& s, const EconomicColours&) {
         EXPECT_EQ(s.MaxColonists, 10000000 + 1000 * 828) << "33116 / 40 = 827.9 clans' worth of supplies";
     }},
};

// Takes the test name from each case, so a single example can be run or found by name instead of
// by its index.
INSTANTIATE_TEST_SUITE_P(Cases, EconomicModelCaseTest, testing::ValuesIn(kModelCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(EconomicModelTest, IncomesBeyondSixteenBitsAreCarriedExactly) {
    EconomicState s = DefaultState();
    // The happiness change is 10 - 5 - 64.8 = -59.8, rounded to -60, which leaves exactly 40. One
    // more percent of tax would already cost the whole colonist income.
    s.ColonistPopulation = 25000000;
    s.ColonistTax = 81;
    s.RaceTaxModifier = 50;
    s.NativeRace = kInsectoid;
    // The natives' share before doubling is 25000000 x 40% x 1.8 x 5.0 x 0.001 = 90000, below the
    // 250000 colonist clans, so the cap stays out of the way.
    ChooseNativeGovernment(s, kUnity);
    s.NativePopulation = 25000000;
    s.NativeTax = 40;
    CalculateEconomics(s);
    EXPECT_EQ(s.NewColonistHappiness, 40) << "81% tax leaves the colonists just willing to pay";
    EXPECT_EQ(s.ColonistIncome, 101250) << "25000000 x 81% x 5.0 x 0.001, beyond 16 bits and exact";
    EXPECT_EQ(s.NativeIncome, 180000) << "90000 MC doubled for the Insectoids, beyond 16 bits and exact";
    EXPECT_EQ(s.TotalIncome, 281250) << "the total of two wide incomes is exact";

    // The same state is calculated a second time, so results of the first pass must not leak into
    // the second. The natives' income stays at 180000 because it depends on their present
    // happiness, not on the new one already written.
    s.ColonistTax = 100;
    CalculateEconomics(s);
    EXPECT_EQ(s.ColonistIncome, 0) << "at full tax the colonists riot and pay nothing";
    EXPECT_EQ(s.TotalIncome, 180000);
}

} // namespace
} // namespace sky
