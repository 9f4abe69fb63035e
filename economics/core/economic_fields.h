// The inputs of the economic simulator's record, one row each in the record's order: the range its
// control allows, the default of a fresh simulator (InitializeValues), the scroll bar and text box that
// set it, and how the text box corrects a typed text. A text that is not a number makes the window
// rewrite its fields from the state and commit the restored text.
//
// GovernmentTaxFactor has no row: no control sets it, the government does (economic_choices.h). The
// mineral amounts have no control either; they come from a planet of a database, taken as they come as
// long as they are not negative.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "economics/core/economic_state.h"
#include "shell/core/input_field.h"
#include "shell/core/shared_state.h"

namespace sky {

using EconomicField = InputField<EconomicState>;

// The upper bound of both populations, shared by the range and the text box of their two rows so
// that these cannot drift apart. It also bounds the figures the model derives: 25000000 persons
// are 250000 clans, and at 100 percent tax with a RaceTaxModifier of 50 the colonists' income is
// 25000000 * 1.0 * 5.0 * 0.001 = 125000, which is past 16 bits but well within the 32 of
// ColonistIncome. Check those widths before raising it.
inline constexpr int32_t kMostPersons = 25000000;

namespace economic_fields_detail {

// The limit is handed over separately from the row's High, and each row that calls this passes the
// same number to both, such as 450 for Mines. Change the two together, or the box and the range
// would disagree on the largest value.
constexpr TextBoxRule Restoring(int32_t limit) {
    return TextBoxRule{.Limit = limit, .Invalid = InvalidTextRule::RestoreAndContinue};
}

// The model compares these members with 1, so 0 and any stray value both count as off.
// ColonistsEatSupplies has an effect only while ClimateLimitsPopulation is 1 too, since
// SettleMaxColonists tests both before it adds the supplies' share.
constexpr EconomicField Check(std::string_view name, int16_t EconomicState::*member, int32_t initial) {
    return {.Name = name, .Member = member, .Low = 0, .High = 1, .Default = initial};
}

constexpr EconomicField Amount(std::string_view name, int32_t EconomicState::*member) {
    return {.Name = name, .Member = member, .High = std::numeric_limits<int32_t>::max()};
}

} // namespace economic_fields_detail

// The lambda is called on the spot, which keeps its using-directive and the alias S out of the
// namespace sky. The table has to stay constexpr, because the static_assert below and
// EconomicFieldNamed both read it while compiling. InitializeValues passes this same table to
// ApplyDefaults.
inline constexpr std::array kEconomicFields = [] {
    using namespace economic_fields_detail;
    using S = EconomicState;
    // The array takes its length from the rows, so a new input needs only its row, but each
    // element must be an EconomicField for the type to be deduced. Designators must keep the order
    // in which InputField declares its members. Some bounds have a partner elsewhere: -200 and 100
    // for happiness match the limits ClampHappiness applies in economic_model.cpp, and 32767 for
    // Supplies is the most its 16-bit member holds. The native race and government bounds are the
    // count less one because the values are indexes: with 10 names the last is 9.
    return std::array{
        Check("ClimateLimitsPopulation", &S::ClimateLimitsPopulation, 1),
        EconomicField{.Name = "ClimateDeathRate",
                      .Member = &S::ClimateDeathRate,
                      .High = 100,
                      .Default = 1,
                      .Bar = "vsbClimateDeathRate"},
        Check("ColonistsEatSupplies", &S::ColonistsEatSupplies, 0),
        EconomicField{.Name = "Temperature",
                      .Member = &S::Temperature,
                      .High = 100,
                      .Default = 50,
                      .Bar = "vsbTemp",
                      .Box = "txtTemp",
                      .Entry = Restoring(100)},
        EconomicField{.Name = "Mines",
                      .Member = &S::Mines,
                      .High = 450,
                      .Bar = "vsbMines",
                      .Box = "txtMines",
                      .Entry = Restoring(450)},
        EconomicField{.Name = "Factories",
                      .Member = &S::Factories,
                      .High = 350,
                      .Bar = "vsbFactories",
                      .Box = "txtFactories",
                      .Entry = Restoring(350)},
        EconomicField{.Name = "Supplies",
                      .Member = &S::Supplies,
                      .High = 32767,
                      .Bar = "vsbSupplies",
                      .Box = "txtSupplies",
                      .Entry = Restoring(32767)},
        EconomicField{.Name = "NeutroniumDensity",
                      .Member = &S::NeutroniumDensity,
                      .High = 100,
                      .Default = 50,
                      .Bar = "vsbFuelDensity"},
        EconomicField{.Name = "DuraniumDensity",
                      .Member = &S::DuraniumDensity,
                      .High = 100,
                      .Default = 50,
                      .Bar = "vsbDurDensity"},
        EconomicField{.Name = "TritaniumDensity",
                      .Member = &S::TritaniumDensity,
                      .High = 100,
                      .Default = 50,
                      .Bar = "vsbTriDensity"},
        EconomicField{.Name = "MolybdenumDensity",
                      .Member = &S::MolybdenumDensity,
                      .High = 100,
                      .Default = 50,
                      .Bar = "vsbMolDensity"},
        EconomicField{.Name = "ColonistRace",
                      .Member = &S::ColonistRace,
                      .High = kRaceCount - 1,
                      .DefaultIsCurrentRace = true},
        EconomicField{.Name = "ColonistPopulation",
                      .Member = &S::ColonistPopulation,
                      .High = kMostPersons,
                      .Default = 3000000,
                      .Box = "txtColonistPopulation",
                      .Entry = Restoring(kMostPersons)},
        // Tenths: 10 is a modifier of 1.0.
        EconomicField{.Name = "RaceTaxModifier",
                      .Member = &S::RaceTaxModifier,
                      .High = 50,
                      .Default = 10,
                      .Bar = "vsbRaceTaxModifier"},
        EconomicField{.Name = "ColonistTax", .Member = &S::ColonistTax, .High = 100, .Bar = "vsbColonistTax"},
        EconomicField{.Name = "ColonistHappiness",
                      .Member = &S::ColonistHappiness,
                      .Low = -200,
                      .High = 100,
                      .Default = 100,
                      .Bar = "vsbColonistHappiness"},
        EconomicField{.Name = "NativeRace", .Member = &S::NativeRace, .High = kNativeRaceCount - 1},
        EconomicField{
            .Name = "NativeGovernment", .Member = &S::NativeGovernment, .High = kNativeGovernmentCount - 1},
        EconomicField{.Name = "NativePopulation",
                      .Member = &S::NativePopulation,
                      .High = kMostPersons,
                      .Box = "txtNativePopulation",
                      .Entry = Restoring(kMostPersons)},
        EconomicField{.Name = "NativeTax", .Member = &S::NativeTax, .High = 100, .Bar = "vsbNativeTax"},
        EconomicField{.Name = "NativeHappiness",
                      .Member = &S::NativeHappiness,
                      .Low = -200,
                      .High = 100,
                      .Default = 100,
                      .Bar = "vsbNativeHappiness"},
        Check("HissMissionEnabled", &S::HissMissionEnabled, 1),
        EconomicField{.Name = "HissEffect",
                      .Member = &S::HissEffect,
                      .Low = 1,
                      .High = 10,
                      .Default = 5,
                      .Bar = "vsbHissEffect"},
        EconomicField{
            .Name = "ShipsHissing", .Member = &S::ShipsHissing, .High = 255, .Bar = "vsbShipsHissing"},
        Amount("NeutroniumInGround", &S::NeutroniumInGround),
        Amount("NeutroniumOnSurface", &S::NeutroniumOnSurface),
        Amount("DuraniumInGround", &S::DuraniumInGround),
        Amount("DuraniumOnSurface", &S::DuraniumOnSurface),
        Amount("TritaniumInGround", &S::TritaniumInGround),
        Amount("TritaniumOnSurface", &S::TritaniumOnSurface),
        Amount("MolybdenumInGround", &S::MolybdenumInGround),
        Amount("MolybdenumOnSurface", &S::MolybdenumOnSurface),
    };
}();

// The row of the input `name`, looked up once where the program is built.
static_assert(FirstFieldTableFault(kEconomicFields).Problem.empty(),
              "every row fits its range, width and text box");

// Being consteval, it accepts only a name known at compile time; a name read at run time does not
// compile and needs a search of kEconomicFields instead. The result refers to the row inside the
// table, which lives as long as the program, so a caller may keep the reference.
consteval const EconomicField& EconomicFieldNamed(std::string_view name) {
    return FieldNamed(kEconomicFields, name);
}

} // namespace sky
