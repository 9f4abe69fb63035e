// The figures the projection window draws: a planet's next turns as series against the turn, the turns
// that matter said in one line, the happiness bands of the attitude words, and the tax curve of each
// people. Every figure comes from the projection engine and the model; the window only plots them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "economics/core/economic_state.h"
#include "economics/core/projection.h"
#include "economics/core/tax_advisor.h"
#include "shell/core/number_format.h"
#include "shell/core/status_colours.h"

namespace sky {

// One value per turn, turn 1 first. Populations are the turn's row (the people as the turn begins),
// happiness is what the turn ends with, income is the turn's, and a mineral's amount is what its mines
// leave in the ground.
struct ProjectionChart {
    int32_t Turns = 0;
    bool HasNatives = false;
    std::vector<double> ColonistClans;
    std::vector<double> MaxColonistClans;
    std::vector<double> NativeClans;
    std::vector<double> MaxNativeClans;
    std::vector<double> ColonistHappiness;
    std::vector<double> NativeHappiness;
    std::vector<double> TotalIncome;
    std::array<std::vector<double>, kMineralCount> InGround;
    ProjectionStops Stops;
};

// Runs `turns` turns of `start` (as the simulator holds it) and gathers the series.
ProjectionChart ChartProjection(const EconomicState& start, int32_t turns);

// The same into `chart`, reusing its storage: the window redraws at every step of the simulator's bars.
void ChartProjection(const EconomicState& start, int32_t turns, ProjectionChart& chart);

// The mineral's name as the charts and the table name it.
const char* MineralName(Mineral m);

// The line under the charts: when the colonists reach their maximum, when either people first riots,
// when each mineral runs out, or that none of it happens within the turns shown.
std::string TurnsThatMatterText(const ProjectionChart& chart);

// What a chart shows, in words, for a screen reader: the first and the last turn's figures.
enum class ProjectionChartKind { Population, Happiness, Income, Minerals };
std::string ChartSummaryText(const ProjectionChart& chart, ProjectionChartKind kind,
                             const NumberFormat& format);

// A band of happiness that one attitude word covers, from Lowest to Highest inclusive, with the colour of
// the word.
struct AttitudeBand {
    int16_t Lowest = 0;
    int16_t Highest = 0;
    std::string Word;
    Rgb Colour;
};

// The bands of the attitude words over the whole range of happiness, -200 to 100, lowest first.
std::vector<AttitudeBand> AttitudeBands();

// One people's tax curve: for each rate 0 to 100 (the index), the turn's income from that people and the
// turn's change of its happiness, the other inputs as the planet has them.
struct TaxCurve {
    std::vector<double> Income;
    std::vector<double> HappinessChange;
    // The highest rate with no loss of happiness (the advisor's), -1 when there is none, and the rate the
    // planet has now.
    int16_t Advised = -1;
    int16_t Current = 0;
};

struct TaxCurves {
    TaxCurve Colonists;
    TaxCurve Natives;
    bool HasNatives = false;
};

TaxCurves ChartTaxCurves(const EconomicState& planet);

// The figures of one rate, as hovering over the curve shows them: "Colonist tax 12%: income 360 MC,
// happiness change -1".
std::string TaxRateText(const TaxCurve& curve, bool natives, int16_t rate, const NumberFormat& format);

} // namespace sky
