// Every numeric field of an economic state, inputs and results, as one list: two states compare whole
// through it, and a failure shows which figures differ.
#pragma once

#include <vector>

#include "economics/core/economic_state.h"

namespace sky::testing_fixtures {

// Flattens a state into a vector of doubles in a fixed field order, so one equality test compares
// all the listed figures. The position alone identifies a figure: index 3 is Mines and index 4 is
// MaxMines, so a reported mismatch is traced by counting down the list. A field added to the state
// takes part in comparisons once it has a line here. The state is read, not changed, and the
// vector is an independent copy.
inline std::vector<double> Figures(const EconomicState& s) {
    // The explicit casts are required: inside braces C++ rejects an implicit conversion from a
    // non-constant integer to double as narrowing. A double holds 32-bit integers exactly, so
    // large populations lose nothing.
    return {double(s.ClimateLimitsPopulation),
            double(s.ClimateDeathRate),
            double(s.Temperature),
            double(s.Mines),
            double(s.MaxMines),
            double(s.Factories),
            double(s.MaxFactories),
            double(s.Supplies),
            double(s.BovinoidSupplies),
            double(s.RaceMiningRate),
            double(s.NativeMiningRate),
            double(s.ColonistRace),
            double(s.ColonistPopulation),
            double(s.ColonistClans),
            double(s.ColonistPercentOfMax),
            double(s.MaxColonists),
            double(s.RaceTaxModifier),
            double(s.ColonistTax),
            double(s.ColonistIncome),
            double(s.ColonistHappiness),
            double(s.NativeRace),
            double(s.NativeGovernment),
            double(s.NativePopulation),
            double(s.NativeClans),
            double(s.NativePercentOfMax),
            double(s.MaxNatives),
            double(s.NativeTax),
            double(s.GovernmentTaxFactor),
            double(s.NativeIncome),
            double(s.NativeHappiness),
            double(s.TotalIncome),
            double(s.NewSupplies),
            double(s.NewColonistHappiness),
            double(s.ColonistHappinessChange),
            double(s.NewNativeHappiness),
            double(s.NativeHappinessChange),
            double(s.ColonistGrowth),
            double(s.ColonistGrowthClans),
            double(s.NativeGrowth),
            double(s.NativeGrowthClans),
            double(s.NeutroniumMined),
            double(s.DuraniumMined),
            double(s.TritaniumMined),
            double(s.MolybdenumMined),
            double(s.NeutroniumInGround),
            double(s.DuraniumInGround),
            double(s.TritaniumInGround),
            double(s.MolybdenumInGround)};
}

} // namespace sky::testing_fixtures
