// The tax a planet's peoples bear: the highest colonist and native tax rates that keep each people's
// happiness where it is, for the next turn or over several turns, with the income at those rates. Each
// candidate rate is tried through the model itself (CalculateEconomics, or the projection for several
// turns), so the advice follows every rule the simulator applies.
#pragma once

#include <cstdint>
#include <optional>

#include "economics/core/economic_state.h"

namespace sky {

struct TaxAdvice {
    // The highest rate, 0 to 100, that the people bears; nothing when even no tax lowers its happiness,
    // and for the natives also when the planet has none.
    std::optional<int16_t> ColonistTax;
    std::optional<int16_t> NativeTax;
    // The first turn's incomes with both peoples taxed at their advised rates (a people without one at 0).
    int32_t ColonistIncome = 0;
    int32_t NativeIncome = 0;
    int32_t TotalIncome = 0;
    // The incomes at those rates summed over the turns advised for (the first turn's alone for one turn).
    int64_t ColonistIncomeOverTurns = 0;
    int64_t NativeIncomeOverTurns = 0;

    friend bool operator==(const TaxAdvice&, const TaxAdvice&) = default;
};

// For the next turn: the highest rates at which that people's happiness change for the turn
// (ColonistHappinessChange, NativeHappinessChange) is not negative. The other inputs stay as `planet`
// has them.
TaxAdvice AdviseTax(const EconomicState& planet);

// Over `turns` turns (1 or more) of the projection: the highest rates at which that people's happiness
// after the last turn is at or above its happiness now. Every rate from 100 down is tried until one holds,
// since a people that grows less under a higher tax can end happier.
TaxAdvice AdviseTaxOverTurns(const EconomicState& planet, int32_t turns);

} // namespace sky
