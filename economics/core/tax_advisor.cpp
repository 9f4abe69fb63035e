// The tax advisor; see tax_advisor.h.
#include "economics/core/tax_advisor.h"

#include "economics/core/economic_fields.h"
#include "economics/core/economic_model.h"
#include "economics/core/natives.h"
#include "economics/core/projection.h"

namespace sky {

namespace {

constexpr int16_t kHighestTax = EconomicFieldNamed("ColonistTax").High;
static_assert(EconomicFieldNamed("NativeTax").High == kHighestTax, "one search serves both peoples' rates");

// The highest rate that holds, for a test that holds from 0 up to some rate and not above it. The turn's
// happiness change falls with every percent of tax, so one turn's advice may halve the range.
template <typename Holds> std::optional<int16_t> HighestRateHolding(Holds holds) {
    if (!holds(0)) {
        return std::nullopt;
    }
    int16_t low = 0;                // holds
    int16_t high = kHighestTax + 1; // does not hold (or lies beyond the range)
    while (high - low > 1) {
        const auto middle = static_cast<int16_t>((low + high) / 2);
        if (holds(middle)) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

// The same for a test that need not hold from 0 up: every rate from the highest down.
template <typename Holds> std::optional<int16_t> HighestRateHoldingAnywhere(Holds holds) {
    for (int rate = kHighestTax; rate >= 0; --rate) {
        if (holds(static_cast<int16_t>(rate))) {
            return static_cast<int16_t>(rate);
        }
    }
    return std::nullopt;
}

// Fills the incomes of `advice` from a projection of `turns` turns at the advised rates.
void AddIncomes(TaxAdvice& advice, const EconomicState& planet, int32_t turns) {
    EconomicState taxed = planet;
    taxed.ColonistTax = advice.ColonistTax.value_or(0);
    taxed.NativeTax = advice.NativeTax.value_or(0);
    ProjectPlanet(taxed, turns, [&advice](const PlanetProjection& p) {
        const EconomicState& row = p.Row();
        if (p.Turn() == 1) {
            advice.ColonistIncome = row.ColonistIncome;
            advice.NativeIncome = row.NativeIncome;
            advice.TotalIncome = row.TotalIncome;
        }
        advice.ColonistIncomeOverTurns += row.ColonistIncome;
        advice.NativeIncomeOverTurns += row.NativeIncome;
    });
}

} // namespace

TaxAdvice AdviseTax(const EconomicState& planet) {
    TaxAdvice advice;
    EconomicState trial = planet;
    advice.ColonistTax = HighestRateHolding([&trial](int16_t rate) {
        trial.ColonistTax = rate;
        CalculateEconomics(trial);
        return trial.ColonistHappinessChange >= 0;
    });
    trial.ColonistTax = planet.ColonistTax;
    if (planet.NativeRace != kNoNatives) {
        advice.NativeTax = HighestRateHolding([&trial](int16_t rate) {
            trial.NativeTax = rate;
            CalculateEconomics(trial);
            return trial.NativeHappinessChange >= 0;
        });
    }
    AddIncomes(advice, planet, 1);
    return advice;
}

TaxAdvice AdviseTaxOverTurns(const EconomicState& planet, int32_t turns) {
    TaxAdvice advice;
    if (turns < 1) {
        turns = 1;
    }
    EconomicState start = planet;
    PlanetProjection projection(start);
    // Happiness after the last turn is the last row's next happiness.
    const auto run = [&](int16_t EconomicState::*tax, int16_t rate) -> const EconomicState& {
        start.*tax = rate;
        projection.Restart(start);
        for (int32_t t = 0; t < turns; ++t) {
            projection.Step();
        }
        return projection.Row();
    };
    advice.ColonistTax = HighestRateHoldingAnywhere([&](int16_t rate) {
        return run(&EconomicState::ColonistTax, rate).NewColonistHappiness >= planet.ColonistHappiness;
    });
    start.ColonistTax = planet.ColonistTax;
    if (planet.NativeRace != kNoNatives) {
        advice.NativeTax = HighestRateHoldingAnywhere([&](int16_t rate) {
            return run(&EconomicState::NativeTax, rate).NewNativeHappiness >= planet.NativeHappiness;
        });
    }
    AddIncomes(advice, planet, turns);
    return advice;
}

} // namespace sky
