// The inputs of the population optimizer: its record's temperature, death rate and race, and the climate
// check box, which has no field of its own (CalculateClans takes it). A temperature typed that is not a
// number becomes "50".
#pragma once

#include <array>

#include "economics/core/population_optimizer.h"
#include "shell/core/input_field.h"
#include "shell/core/shared_state.h"

namespace sky {

using OptimizerField = InputField<PopOptimizerState>;

inline constexpr std::array kOptimizerFields = {
    OptimizerField{.Name = "Temperature",
                   .Member = &PopOptimizerState::Temperature,
                   .High = 100,
                   .Default = 50,
                   .Bar = "vsbTemp",
                   .Box = "txtTemp",
                   .Entry =
                       TextBoxRule{.Limit = 100, .Invalid = InvalidTextRule::Default, .DefaultText = "50"}},
    OptimizerField{.Name = "ClimateDeathRate",
                   .Member = &PopOptimizerState::ClimateDeathRate,
                   .High = 100,
                   .Bar = "vsbCDR"},
    OptimizerField{.Name = "Race",
                   .Member = &PopOptimizerState::Race,
                   .High = kRaceCount - 1,
                   .DefaultIsCurrentRace = true},
    OptimizerField{.Name = "ClimateLimitsPopulation", .High = 1, .Default = 1},
};

static_assert(FirstFieldTableFault(kOptimizerFields).Problem.empty(),
              "every row fits its range, width and text box");

consteval const OptimizerField& OptimizerFieldNamed(std::string_view name) {
    return FieldNamed(kOptimizerFields, name);
}

} // namespace sky
