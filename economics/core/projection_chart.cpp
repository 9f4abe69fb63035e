// The projection window's figures; see projection_chart.h.
#include "economics/core/projection_chart.h"

#include "economics/core/attitude.h"
#include "economics/core/economic_model.h"
#include "economics/core/natives.h"

namespace sky {

namespace {

// Turns projections and tax trials into number series, and those series into sentences.
// ChartProjection runs the turns once and stores one point per turn, so index t holds turn t + 1;
// the summary texts read only the finished chart and calculate nothing again. ChartTaxCurves works
// apart from the projection: it recalculates a single turn at every tax rate and adds the advised
// rates.
constexpr int16_t kLowestHappiness = -200;
constexpr int16_t kHighestHappiness = 100;
constexpr int16_t kHighestTax = 100;

// Clearing keeps the vectors' storage, so a chart reused for another planet need not allocate
// again. `turns` has to be 0 or more, as it is converted to an unsigned size.
void Clear(ProjectionChart& chart, int32_t turns) {
    chart.Turns = turns;
    for (std::vector<double>* series :
         {&chart.ColonistClans, &chart.MaxColonistClans, &chart.NativeClans, &chart.MaxNativeClans,
          &chart.ColonistHappiness, &chart.NativeHappiness, &chart.TotalIncome}) {
        series->clear();
        series->reserve(static_cast<size_t>(turns));
    }
    for (std::vector<double>& series : chart.InGround) {
        series.clear();
        series.reserve(static_cast<size_t>(turns));
    }
}

// Tries each rate from 0 to 100 on a copy, leaving the planet as it was. The curve gets 101
// entries and the index is the rate itself. Only the tax named by `tax` varies; the other people's
// tax stays at the planet's own rate.
TaxCurve Curve(const EconomicState& planet, int16_t EconomicState::*tax, int32_t EconomicState::*income,
               int16_t EconomicState::*change) {
    TaxCurve curve;
    curve.Current = planet.*tax;
    curve.Income.reserve(kHighestTax + 1);
    curve.HappinessChange.reserve(kHighestTax + 1);
    EconomicState trial = planet;
    for (int16_t rate = 0; rate <= kHighestTax; ++rate) {
        trial.*tax = rate;
        CalculateEconomics(trial);
        curve.Income.push_back(trial.*income);
        curve.HappinessChange.push_back(trial.*change);
    }
    return curve;
}

} // namespace

void ChartProjection(const EconomicState& start, int32_t turns, ProjectionChart& chart) {
    Clear(chart, turns);
    chart.HasNatives = start.NativeRace != kNoNatives;
    // The function returns nothing, so ProjectPlanet runs all the turns and the series have equal
    // lengths.
    chart.Stops = ProjectPlanet(start, turns, [&chart](const PlanetProjection& p) {
        const EconomicState& row = p.Row();
        chart.ColonistClans.push_back(row.ColonistClans);
        // Persons become clans; dividing by 100.0 keeps the fraction, so 12,350 persons are
        // charted as 123.5 clans.
        chart.MaxColonistClans.push_back(row.MaxColonists / 100.0);
        chart.NativeClans.push_back(row.NativeClans);
        chart.MaxNativeClans.push_back(row.MaxNatives / 100.0);
        // Happiness is charted as the turn leaves it, the same value the riot stops test, so the
        // first point below 40 lies at the reported riot turn.
        chart.ColonistHappiness.push_back(row.NewColonistHappiness);
        chart.NativeHappiness.push_back(row.NewNativeHappiness);
        chart.TotalIncome.push_back(row.TotalIncome);
        for (Mineral m : kMinerals) {
            chart.InGround[static_cast<int>(m)].push_back(p.LeftInGround(m));
        }
    });
}

ProjectionChart ChartProjection(const EconomicState& start, int32_t turns) {
    ProjectionChart chart;
    ChartProjection(start, turns, chart);
    return chart;
}

const char* MineralName(Mineral m) {
    switch (m) {
    case Mineral::Neutronium:
        return "Neutronium";
    case Mineral::Duranium:
        return "Duranium";
    case Mineral::Tritanium:
        return "Tritanium";
    // Leaves the switch for the return below, so that every path through the function returns a
    // name.
    case Mineral::Molybdenum:
        break;
    }
    return "Molybdenum";
}

std::string TurnsThatMatterText(const ProjectionChart& chart) {
    const ProjectionStops& stops = chart.Stops;
    const std::string within = "within " + P(chart.Turns) + (chart.Turns == 1 ? " turn" : " turns");
    std::string text;
    if (stops.ColonistsAtMaximum > 0) {
        text += "Colonists reach their maximum in turn " + P(stops.ColonistsAtMaximum) + ".";
    } else {
        text += "Colonists stay below their maximum " + within + ".";
    }
    if (stops.ColonistsRiot > 0) {
        text += " Colonists first riot in turn " + P(stops.ColonistsRiot) + ".";
    }
    if (stops.NativesRiot > 0) {
        text += " Natives first riot in turn " + P(stops.NativesRiot) + ".";
    }
    // Riot() is 0 only when both riot stops are 0, so this sentence never appears beside either
    // riot sentence above.
    if (stops.Riot() == 0) {
        text += chart.HasNatives ? " Neither people riots." : " The colonists do not riot.";
    }
    bool anyRunsOut = false;
    for (Mineral m : kMinerals) {
        if (stops.RunsOut(m) > 0) {
            text += std::string(" ") + MineralName(m) + " runs out in turn " + P(stops.RunsOut(m)) + ".";
            anyRunsOut = true;
        }
    }
    if (!anyRunsOut) {
        text += " No mineral runs out.";
    }
    return text;
}

std::string ChartSummaryText(const ProjectionChart& chart, ProjectionChartKind kind,
                             const NumberFormat& format) {
    // With at least one turn and a filled series, both the first index and Turns - 1 can be read
    // below.
    if (chart.Turns < 1 || chart.ColonistClans.empty()) {
        return {};
    }
    const auto n = static_cast<size_t>(chart.Turns - 1);
    // The cast drops the fraction, so a maximum of 123.5 clans reads as 123.
    const auto grouped = [&format](double v) { return FormatGrouped(static_cast<int64_t>(v), format); };
    const auto mood = [](double h) {
        return P(static_cast<int64_t>(h)) + " (" + DetermineAttitude(static_cast<int16_t>(h)).Word + ")";
    };
    const auto turn = [](size_t t) { return "Turn " + P(static_cast<int64_t>(t + 1)) + ": "; };
    std::string text;
    // Describes the first and the last turn. With a single turn both indexes are 0: the first pass
    // writes its sentence, and the second finds text already there and stops.
    for (size_t t : {size_t{0}, n}) {
        if (t == n && n == 0 && !text.empty()) {
            break;
        }
        if (!text.empty()) {
            text += " ";
        }
        text += turn(t);
        switch (kind) {
        case ProjectionChartKind::Population:
            text += "colonists " + grouped(chart.ColonistClans[t]) + " clans of at most " +
                    grouped(chart.MaxColonistClans[t]);
            if (chart.HasNatives) {
                text += ", natives " + grouped(chart.NativeClans[t]) + " clans of at most " +
                        grouped(chart.MaxNativeClans[t]);
            }
            break;
        case ProjectionChartKind::Happiness:
            text += "colonists " + mood(chart.ColonistHappiness[t]);
            if (chart.HasNatives) {
                text += ", natives " + mood(chart.NativeHappiness[t]);
            }
            break;
        case ProjectionChartKind::Income:
            text += grouped(chart.TotalIncome[t]) + " MC";
            break;
        case ProjectionChartKind::Minerals:
            for (Mineral m : kMinerals) {
                text += std::string(m == Mineral::Neutronium ? "" : ", ") + MineralName(m) + " " +
                        grouped(chart.InGround[static_cast<int>(m)][t]) + " KT";
            }
            text += " left";
            break;
        }
        text += ".";
    }
    return text;
}

std::vector<AttitudeBand> AttitudeBands() {
    // Walked from the words themselves, so the bands cannot part from the labels' rule.
    std::vector<AttitudeBand> bands;
    for (int h = kLowestHappiness; h <= kHighestHappiness; ++h) {
        Attitude attitude = DetermineAttitude(static_cast<int16_t>(h));
        // A change of word opens a band with equal ends; the same word again only moves the upper
        // end. The bands therefore run upwards without gaps from -200 to 100.
        if (bands.empty() || bands.back().Word != attitude.Word) {
            bands.push_back({static_cast<int16_t>(h), static_cast<int16_t>(h), std::move(attitude.Word),
                             attitude.Colour});
        } else {
            bands.back().Highest = static_cast<int16_t>(h);
        }
    }
    return bands;
}

TaxCurves ChartTaxCurves(const EconomicState& planet) {
    TaxCurves curves;
    curves.HasNatives = planet.NativeRace != kNoNatives;
    curves.Colonists = Curve(planet, &EconomicState::ColonistTax, &EconomicState::ColonistIncome,
                             &EconomicState::ColonistHappinessChange);
    curves.Natives = Curve(planet, &EconomicState::NativeTax, &EconomicState::NativeIncome,
                           &EconomicState::NativeHappinessChange);
    const TaxAdvice advice = AdviseTax(planet);
    // -1 stands for no advice, because 0 is itself a rate that can be advised.
    curves.Colonists.Advised = advice.ColonistTax.value_or(-1);
    curves.Natives.Advised = advice.NativeTax.value_or(-1);
    return curves;
}

std::string TaxRateText(const TaxCurve& curve, bool natives, int16_t rate, const NumberFormat& format) {
    // A rate outside the curve, or a curve not yet filled, gives the empty text. Checking Income
    // alone is enough, since Curve fills both series to the same length.
    if (rate < 0 || static_cast<size_t>(rate) >= curve.Income.size()) {
        return {};
    }
    std::string text = natives ? "Native tax " : "Colonist tax ";
    text += P(rate) + "%: income ";
    AppendGrouped(text, static_cast<int64_t>(curve.Income[rate]), format);
    text += " MC, happiness change ";
    AppendP(text, static_cast<int64_t>(curve.HappinessChange[rate]));
    return text;
}

} // namespace sky
