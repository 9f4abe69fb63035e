// The projection window's figures without a window: the line of the turns that matter for each kind of
// projection, the attitude bands covering the whole range of happiness, and a tax curve's figures at its
// boundary rates, worked from the model's formulas.
#include <gtest/gtest.h>

#include "economic_state_fixture.h"
#include "economics/core/economic_model.h"
#include "economics/core/projection_chart.h"

namespace {

using sky::ProjectionChart;
using sky::testing_fixtures::SimulatedWorld;

// Checks the texts and figures behind the projection charts without opening a window. The sentence
// about stops is tested on a chart filled in by hand, so it depends on no calculation, while the
// tax curves and the turn-by-turn series are worked out from SimulatedWorld. The summaries are
// then made from those results, which ties the wording to the same numbers the series hold.
struct StopsCase {
    const char* Name;
    int32_t Turns;
    bool Natives;
    sky::ProjectionStops Stops;
    const char* Line;
};

class TurnsThatMatterTest : public ::testing::TestWithParam<StopsCase> {};

TEST_P(TurnsThatMatterTest, NamesEachStopOrSaysItDoesNotHappen) {
    ProjectionChart chart;
    chart.Turns = GetParam().Turns;
    chart.HasNatives = GetParam().Natives;
    chart.Stops = GetParam().Stops;
    EXPECT_EQ(sky::TurnsThatMatterText(chart), GetParam().Line);
}

// A stop of 0 means it does not happen. The inner braces hold the minerals in the order
// neutronium, duranium, tritanium, molybdenum, so {0, 20, 0, 45} names duranium and molybdenum
// only. Once one people riots, nothing is said of the other's calm, and a single turn is written
// without the plural.
INSTANTIATE_TEST_SUITE_P(
    Stops, TurnsThatMatterTest,
    ::testing::Values(
        StopsCase{"NothingHappens",
                  50,
                  true,
                  {},
                  "Colonists stay below their maximum within 50 turns. Neither "
                  "people riots. No mineral runs out."},
        StopsCase{"OneTurnWithoutNatives",
                  1,
                  false,
                  {},
                  "Colonists stay below their maximum within 1 turn. The "
                  "colonists do not riot. No mineral runs out."},
        StopsCase{
            "EveryStop",
            50,
            true,
            {12, 3, 7, {0, 20, 0, 45}},
            "Colonists reach their maximum in turn 12. Colonists first riot in turn 3. Natives first riot "
            "in turn 7. Duranium runs out in turn 20. Molybdenum runs out in turn 45."},
        StopsCase{
            "OnlyTheNativesRiot",
            10,
            true,
            {0, 0, 4, {2, 0, 0, 0}},
            "Colonists stay below their maximum within 10 turns. Natives first riot in turn 4. Neutronium "
            "runs out in turn 2."}),
    [](const ::testing::TestParamInfo<StopsCase>& info) { return info.param.Name; });

TEST(AttitudeBandsTest, CoverEveryHappinessOnceWithTheWordsOfTheLabels) {
    const std::vector<sky::AttitudeBand> bands = sky::AttitudeBands();
    // Ends the test on a wrong size, because front, back and the indexing of starts below rely on
    // six bands.
    ASSERT_EQ(bands.size(), 6u);
    EXPECT_EQ(bands.front().Lowest, -200);
    EXPECT_EQ(bands.back().Highest, 100);
    const std::pair<int, const char*> starts[] = {{-200, "fighting"}, {20, "rioting"}, {40, "very angry"},
                                                  {50, "unhappy"},    {70, "calm"},    {90, "happy"}};
    for (size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(bands[i].Lowest, starts[i].first) << bands[i].Word;
        EXPECT_EQ(bands[i].Word, starts[i].second);
        if (i > 0) {
            // Together with the fixed ends -200 and 100 this proves that every whole number falls
            // in exactly one band; fighting, for example, must end at 19 because rioting starts at
            // 20.
            EXPECT_EQ(bands[i].Lowest, bands[i - 1].Highest + 1)
                << "the bands leave no gap and do not overlap";
        }
    }
    EXPECT_EQ(bands[0].Colour, sky::kBad);
    EXPECT_EQ(bands[3].Colour, sky::kWarning);
    EXPECT_EQ(bands[5].Colour, sky::kGood);
}

TEST(TaxCurveTest, HoldsTheTurnsIncomeAndChangeAtEveryRate) {
    sky::EconomicState world = SimulatedWorld();
    // The present rate shows up as Current only; the curves still cover every rate from 0 to 100,
    // which makes 101 entries with the rate as index.
    world.ColonistTax = 4;
    const sky::TaxCurves curves = sky::ChartTaxCurves(world);
    ASSERT_EQ(curves.Colonists.Income.size(), 101u);
    ASSERT_EQ(curves.Colonists.HappinessChange.size(), 101u);
    EXPECT_FALSE(curves.HasNatives);
    EXPECT_EQ(curves.Colonists.Current, 4);
    // 3,000,000 colonists pay 30 MC a percent; 10 - sqrt(3) - 0.8 x rate rounds to 0 at 10 %, -1 at 11 %.
    EXPECT_EQ(curves.Colonists.Income[10], 300);
    EXPECT_EQ(curves.Colonists.HappinessChange[10], 0);
    EXPECT_EQ(curves.Colonists.HappinessChange[11], -1);
    // 10 is the last rate that costs no happiness: the change is 0.27 before rounding there and
    // -0.53 at 11.
    EXPECT_EQ(curves.Colonists.Advised, 10);
    // At 100 % the colonists riot (happiness 28) and pay nothing.
    EXPECT_EQ(curves.Colonists.Income[100], 0);
    // At 80 % the change is 10 - 1.73 - 64, rounded to -56, which leaves happiness at 44. That is
    // still above the rioting band, so the full 80 x 30 MC is paid.
    EXPECT_EQ(curves.Colonists.Income[80], 2400);
    EXPECT_EQ(sky::TaxRateText(curves.Colonists, false, 80, {".", ","}),
              "Colonist tax 80%: income 2.400 MC, happiness change -56");
    // 101 is one past the last entry, so the text must come back empty rather than be read from
    // beyond the curve.
    EXPECT_EQ(sky::TaxRateText(curves.Colonists, false, 101, sky::kEnglishFormat), "") << "no such rate";
}

TEST(ChartProjectionTest, GivesOnePointPerTurnFromTheEnginesRows) {
    const ProjectionChart chart = sky::ChartProjection(SimulatedWorld(), 3);
    ASSERT_EQ(chart.ColonistClans.size(), 3u);
    // 30,000 clans grow by 5 % a turn, rounded to whole clans.
    EXPECT_EQ(chart.ColonistClans[0], 30000);
    EXPECT_EQ(chart.ColonistClans[1], 31500);
    EXPECT_EQ(chart.ColonistClans[2], 33075);
    EXPECT_EQ(chart.MaxColonistClans[0], 100000);
    EXPECT_EQ(chart.MaxNativeClans[0], 151590);
    // This world has nothing in the ground, yet each mineral keeps a series with one point per
    // turn, so the series stay equally long.
    for (const std::vector<double>& inGround : chart.InGround) {
        EXPECT_EQ(inGround, (std::vector<double>{0, 0, 0}));
    }
    // The summary tells the first and last turn only, which is why the 31,500 clans of turn 2 are
    // not in it.
    EXPECT_EQ(sky::ChartSummaryText(chart, sky::ProjectionChartKind::Population, {".", ","}),
              "Turn 1: colonists 30.000 clans of at most 100.000. Turn 3: colonists 33.075 clans of at most "
              "100.000.");
    EXPECT_EQ(sky::ChartSummaryText(chart, sky::ProjectionChartKind::Happiness, sky::kEnglishFormat),
              "Turn 1: colonists 100 (happy). Turn 3: colonists 100 (happy).");
    const ProjectionChart one = sky::ChartProjection(SimulatedWorld(), 1);
    EXPECT_EQ(sky::ChartSummaryText(one, sky::ProjectionChartKind::Income, sky::kEnglishFormat),
              "Turn 1: 0 MC.")
        << "one turn is told once";
}

} // namespace
