// The projection engine: the first turn is the simulator's, later turns carry growth, happiness,
// supplies and minerals forward as worked by hand, the carried values stay within their fields, the
// stops fall on the turns they happen, and rows come one at a time.
#include "economics/core/projection.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "economics/core/economic_choices.h"
#include "economics/core/natives.h"
#include "economics/core/tests/economic_state_fixture.h"
#include "shell/core/races.h"

namespace sky {
namespace {

using testing_fixtures::Figures;
using testing_fixtures::SimulatedWorld;

// A planet whose turns can be followed on paper: at temperature 50 the sine is 1 to many places, the
// colonists grow 5% a turn and the natives 4%.
EconomicState WorkedPlanet() {
    // Whatever is not set below comes from SimulatedWorld, so a change to that fixture can shift
    // the hand-worked rows.
    EconomicState s = SimulatedWorld();
    s.ColonistPopulation = 1000000;
    s.ColonistHappiness = 80;
    s.Mines = 150;
    s.Factories = 20;
    // Only 7 KT below the 16-bit limit, so the 20 KT added in the first turn already pass it and
    // the carry has to cut the store.
    s.Supplies = 32760;
    s.NeutroniumDensity = 20;
    s.DuraniumDensity = 0;
    s.TritaniumDensity = 0;
    s.MolybdenumDensity = 0;
    // Enough for two full turns of 30 KT and a third of 10 KT, so the ground runs empty in the
    // middle of a turn's capacity.
    s.NeutroniumInGround = 70;
    s.NeutroniumOnSurface = 5;
    ChooseNativeRace(s, kHumanoid);
    ChooseNativeGovernment(s, kFeudal);
    // Set after the two choices above, so nothing they write can replace the population and
    // happiness the test counts on.
    s.NativePopulation = 1000000;
    s.NativeHappiness = 60;
    return s;
}

// NewSupplies is wider than Supplies because a row may show more than the store can carry on.
// NeutroniumLeft and NeutroniumOnSurface describe the planet after the turn's mining, while the
// populations and Supplies are those the turn began with.
struct WorkedRow {
    int32_t Colonists;
    int16_t ColonistHappiness;
    int16_t NewColonistHappiness;
    int32_t Natives;
    int16_t NewNativeHappiness;
    int16_t Supplies;
    int32_t NewSupplies;
    int16_t NeutroniumMined;
    int32_t NeutroniumLeft;
    int32_t NeutroniumOnSurface;
};

// Colonist happiness goes 80, 88, 96 and would reach 104, so it stops at 100. The natives end turn
// 1 at 66 and turn 2 at 72, so their first growth shows in turn 3. Supplies of 32780 are carried
// as 32767, and 20 more make 32787.
TEST(ProjectionTest, TurnsCarryGrowthHappinessSuppliesAndMineralsAsWorkedByHand) {
    // Colonists: the change R16(10 - sqrt(colonists / 1000000) - 170 / 300) is 8 from 0.87 to 3.7
    // million of them, growth 5% of the clans. Natives: R16(5 + 2.5 - sqrt(natives / 1000000) - 170 / 200)
    // is 6 at 1 and at 1.04 million; they grow 4% only once their new happiness reaches 70.
    // Neutronium: 20% of 150 mines is 30 KT a turn until the ground has less.
    const std::vector<WorkedRow> expected = {
        {1000000, 80, 88, 1000000, 66, 32760, 32780, 30, 40, 35},
        {1050000, 88, 96, 1000000, 72, 32767, 32787, 30, 10, 65},
        {1102500, 96, 100, 1040000, 78, 32767, 32787, 10, 0, 75},
    };
    PlanetProjection projection(WorkedPlanet());
    for (size_t i = 0; i < expected.size(); ++i) {
        const EconomicState& row = projection.Step();
        const WorkedRow& e = expected[i];
        SCOPED_TRACE("turn " + std::to_string(i + 1));
        EXPECT_EQ(projection.Turn(), static_cast<int32_t>(i + 1));
        EXPECT_EQ(row.ColonistPopulation, e.Colonists) << "colonists grow by their growth in clans x 100";
        EXPECT_EQ(row.ColonistHappiness, e.ColonistHappiness) << "the next happiness becomes the present one";
        EXPECT_EQ(row.NewColonistHappiness, e.NewColonistHappiness);
        EXPECT_EQ(row.NativePopulation, e.Natives) << "natives grow by their growth in clans x 100";
        EXPECT_EQ(row.NewNativeHappiness, e.NewNativeHappiness);
        EXPECT_EQ(row.Supplies, e.Supplies) << "the store carried on holds at most 32767 KT";
        EXPECT_EQ(row.NewSupplies, e.NewSupplies) << "a row shows its next supplies in full";
        EXPECT_EQ(row.NeutroniumMined, e.NeutroniumMined) << "the mines take no more than the ground holds";
        // Read through the projection rather than the row: 70 KT falls to 40, 10 and 0, while the
        // 5 KT on the surface rise to 35, 65 and 75.
        EXPECT_EQ(projection.LeftInGround(Mineral::Neutronium), e.NeutroniumLeft);
        EXPECT_EQ(projection.OnSurfaceAfter(Mineral::Neutronium), e.NeutroniumOnSurface);
        EXPECT_EQ(row.Mines, 150) << "mines stay as they are";
        EXPECT_EQ(row.Factories, 20) << "factories stay as they are";
    }
    EXPECT_EQ(projection.Stops().RunsOut(Mineral::Neutronium), 3)
        << "the third turn mines the last neutronium";
    EXPECT_EQ(projection.Stops().RunsOut(Mineral::Duranium), 0)
        << "an empty ground has nothing to run out of";
}

TEST(ProjectionTest, TheFirstTurnIsWhatTheSimulatorShows) {
    EconomicState simulator = WorkedPlanet();
    simulator.ShipsHissing = 3;
    simulator.NativeRace = kBovinoid;
    // Copied before CalculateEconomics writes its results into simulator, so the projection starts
    // from the same input and not from a state already calculated.
    const EconomicState start = simulator;
    const EconomicColours colours = CalculateEconomics(simulator);

    PlanetProjection projection(start);
    const EconomicState& row = projection.Step();
    EXPECT_EQ(Figures(row), Figures(simulator)) << "turn 1 must be one CalculateEconomics of the start";
    EXPECT_EQ(row.ColonistNewAttitude, simulator.ColonistNewAttitude);
    EXPECT_EQ(row.ClimateName, simulator.ClimateName);
    EXPECT_EQ(projection.Colours(), colours);
}

TEST(ProjectionTest, EveryTurnIsOneCalculationOfTheCarriedState) {
    PlanetProjection projection(WorkedPlanet());
    projection.Step();
    // A copy, because the next lines carry it forward by hand while the projection must stay at
    // turn 1 for the Step compared at the end.
    EconomicState carried = projection.Row();
    // Growth is counted in clans and population in heads, hence the factor of 100.
    carried.ColonistPopulation += carried.ColonistGrowthClans * 100;
    carried.NativePopulation += carried.NativeGrowthClans * 100;
    carried.ColonistHappiness = carried.NewColonistHappiness;
    carried.NativeHappiness = carried.NewNativeHappiness;
    // The first turn's next supplies are 32780, more than the field holds, so the carried store is
    // written as its limit.
    carried.Supplies = 32767;
    carried.NeutroniumInGround -= carried.NeutroniumMined;
    carried.NeutroniumOnSurface += carried.NeutroniumMined;
    CalculateEconomics(carried);
    EXPECT_EQ(Figures(projection.Step()), Figures(carried));
}

TEST(ProjectionTest, CarriedValuesStayWithinTheirFields) {
    // A hot planet at a death rate of 100 holds less than nothing (-100 colonists): the death rate takes
    // more clans than there are, and the colonists end at none rather than below.
    EconomicState s = SimulatedWorld();
    s.Temperature = 100;
    s.ColonistPopulation = 5000;
    s.ClimateDeathRate = 100;
    s.Mines = 100;
    s.NeutroniumInGround = 1000;
    // The first turn mines 50 KT, which would pass INT32_MAX by 40; the sum has to stop at the
    // limit instead of wrapping to a negative amount.
    s.NeutroniumOnSurface = INT32_MAX - 10;
    PlanetProjection projection(s);
    // 5000 colonists are 50 clans. A smaller loss would leave some alive, and the check for 0
    // below would not reach the lower limit.
    ASSERT_LT(projection.Step().ColonistGrowthClans, -50) << "the loss must exceed the 50 clans there are";
    EXPECT_EQ(projection.OnSurfaceAfter(Mineral::Neutronium), INT32_MAX) << "the surface saturates";
    const EconomicState& second = projection.Step();
    EXPECT_EQ(second.ColonistPopulation, 0) << "a population is never carried below 0";
    EXPECT_EQ(second.NeutroniumOnSurface, INT32_MAX) << "the surface stays saturated";
    EXPECT_EQ(second.NeutroniumInGround, 950)
        << "the ground loses what was mined, whatever the surface holds";
}

// Each of the last four fields is a turn number, with 0 for a stop that does not happen within
// Turns. Riot is the earlier of the two riots, and a 0 must not count as the earlier one.
struct StopCase {
    const char* Name;
    std::function<void(EconomicState&)> Set;
    int32_t Turns;
    int32_t ColonistsAtMaximum;
    int32_t ColonistsRiot;
    int32_t NativesRiot;
    int32_t Riot;
};

class ProjectionStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(ProjectionStopTest, ReportsTheTurnItHappens) {
    const StopCase& c = GetParam();
    EconomicState s = SimulatedWorld();
    c.Set(s);
    // The callback returns nothing, so all the turns are run; a callback that returns a bool can
    // end the projection early.
    const ProjectionStops stops = ProjectPlanet(s, c.Turns, [](const PlanetProjection&) {});
    EXPECT_EQ(stops.ColonistsAtMaximum, c.ColonistsAtMaximum) << c.Name;
    EXPECT_EQ(stops.ColonistsRiot, c.ColonistsRiot) << c.Name;
    EXPECT_EQ(stops.NativesRiot, c.NativesRiot) << c.Name;
    EXPECT_EQ(stops.Riot(), c.Riot) << c.Name << ": the first riot of either people";
}

// A riot belongs to the turn whose new happiness falls below 40, not to the following turn that
// starts with it: colonists going 60, 52, 44, 36 riot in turn 3. The case without natives sets a
// tax of 100 and a happiness of 45 to show that these fields cause no riot when nobody is there.
INSTANTIATE_TEST_SUITE_P(
    Stops, ProjectionStopTest,
    ::testing::Values(
        // 9 million colonists grow 5% to 9,450,000 and 9,922,500; a third 5% would pass 10 million.
        StopCase{"ColonistsFillThePlanetOnTheThirdTurn",
                 [](EconomicState& s) { s.ColonistPopulation = 9000000; }, 6, 3, 0, 0, 0},
        StopCase{"OvercrowdedColonistsAreAtTheirMaximumAtOnce",
                 [](EconomicState& s) {
                     // 12 million is already past the 10 million the planet holds, so the stop
                     // must be found in turn 1 and not only when growth crosses the maximum.
                     s.ClimateLimitsPopulation = 0;
                     s.ColonistPopulation = 12000000;
                 },
                 2, 1, 0, 0, 0},
        // At 20% tax 3 million colonists lose 8 a turn: 60, 52, 44, then 36.
        StopCase{"ColonistsRiotOnTheTurnTheyFallBelowForty",
                 [](EconomicState& s) {
                     s.ColonistTax = 20;
                     s.ColonistHappiness = 60;
                 },
                 5, 0, 3, 0, 3},
        // Feudal natives, a million of them, at 20% tax: R16(6.5 - 17) = -10 a turn from 65: 55, 45, 35.
        StopCase{"NativesRiotOnTheTurnTheyFallBelowForty",
                 [](EconomicState& s) {
                     ChooseNativeRace(s, kAmorphous);
                     ChooseNativeGovernment(s, kFeudal);
                     s.NativePopulation = 1000000;
                     s.NativeTax = 20;
                     s.NativeHappiness = 65;
                 },
                 4, 0, 0, 3, 3},
        StopCase{"APlanetWithoutNativesHasNoNativeRiot",
                 [](EconomicState& s) {
                     s.NativeTax = 100;
                     s.NativeHappiness = 45;
                 },
                 3, 0, 0, 0, 0},
        StopCase{"TheEarlierRiotOfBothPeoplesCounts",
                 [](EconomicState& s) {
                     s.ColonistTax = 20;
                     s.ColonistHappiness = 60;
                     ChooseNativeRace(s, kAmorphous);
                     s.NativePopulation = 1000000;
                     s.NativeTax = 100;
                 },
                 4, 0, 3, 1, 1}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.Name); });

TEST(ProjectionTest, RowsComeOneAtATimeAndTheCallerMayStop) {
    std::vector<int16_t> stepped;
    PlanetProjection projection(WorkedPlanet());
    for (int i = 0; i < 5; ++i) {
        stepped.push_back(projection.Step().NewColonistHappiness);
    }

    std::vector<int16_t> handed;
    ProjectPlanet(WorkedPlanet(), 5, [&handed](const PlanetProjection& p) {
        // Compared before the push, when handed still holds only the earlier turns, so the first
        // row must report turn 1.
        EXPECT_EQ(p.Turn(), static_cast<int32_t>(handed.size() + 1)) << "rows come in turn order";
        handed.push_back(p.Row().NewColonistHappiness);
    });
    EXPECT_EQ(handed, stepped) << "stepping and handing rows on must give the same rows";

    int rows = 0;
    const ProjectionStops stops = ProjectPlanet(WorkedPlanet(), 10, [&rows](const PlanetProjection& p) {
        ++rows;
        // The answer is judged after the row is handed over: turn 3 empties the ground, is still
        // counted, and ends a projection that was allowed 10 turns.
        return p.Stops().RunsOut(Mineral::Neutronium) == 0;
    });
    EXPECT_EQ(rows, 3) << "a caller that answers false after the neutronium runs out gets no further row";
    EXPECT_EQ(stops.RunsOut(Mineral::Neutronium), 3);
}

TEST(ProjectionTest, RestartBeginsAnewFromTheGivenState) {
    PlanetProjection projection(WorkedPlanet());
    // Four turns go past the third, in which the neutronium runs out, so there is a recorded stop
    // for Restart to clear.
    for (int i = 0; i < 4; ++i) {
        projection.Step();
    }
    EconomicState other = WorkedPlanet();
    other.ColonistPopulation = 2000000;
    projection.Restart(other);
    // Restart calculates nothing by itself; the turn stays 0 until the next Step, which produces
    // turn 1 from the new state.
    EXPECT_EQ(projection.Turn(), 0);
    EXPECT_EQ(projection.Stops(), ProjectionStops{}) << "nothing found before the restart is kept";
    EXPECT_EQ(projection.Step().ColonistPopulation, 2000000);
    EXPECT_EQ(projection.Turn(), 1);
}

} // namespace
} // namespace sky
