// Economic states for the tests: the simulated world as a fresh simulator has it, and every numeric field
// of a state, inputs and results, as one list, so that two states compare whole and a failure shows which
// figures differ.
#pragma once

#include <vector>

#include "economics/core/economic_model.h"
#include "economics/core/economic_state.h"
#include "shell/core/races.h"

namespace sky::testing_fixtures {

// Fills the name tables, then the values with kNonSpecific, and returns the state by value, so a
// test may change its copy without touching another's. The empire table tests keep one as host and
// copy it again before a planet is chosen.
inline EconomicState SimulatedWorld() {
    EconomicState s;
    FillNameTables(s);
    InitializeValues(s, kNonSpecific);
    return s;
}

// Casts 48 fields to double so that one equality check on two vectors covers them together. A
// double holds a 32-bit integer exactly, so for such figures the cast hides no difference of one.
// A numeric field added to EconomicState must be added here too, or two states that differ in it
// would still compare equal.
inline std::vector<double> Figures(const EconomicState& s) {
    // A failure report shows bare numbers without field names, so the order here is the key to it:
    // counted from 0, position 3 is Mines, 18 is ColonistIncome and 44 is NeutroniumInGround.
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
