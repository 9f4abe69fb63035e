// The input of the free fighter tool: the free cargo space in kilotons, which its controls hold rather
// than the record (CalculateFighters takes it). A text that is not a number becomes "400".
#pragma once

#include <array>

#include "economics/core/free_fighters.h"
#include "shell/core/input_field.h"

namespace sky {

using FreeFighterField = InputField<FreeFighterState>;

inline constexpr std::array kFreeFighterFields = {
    FreeFighterField{
        .Name = "Cargo",
        .High = 999,
        .Default = 400,
        .Bar = "vsbCargo",
        .Box = "txtCargo",
        .Entry = TextBoxRule{.Limit = 999, .Invalid = InvalidTextRule::Default, .DefaultText = "400"}},
};

static_assert(FirstFieldTableFault(kFreeFighterFields).Problem.empty(),
              "every row fits its range, width and text box");

consteval const FreeFighterField& FreeFighterFieldNamed(std::string_view name) {
    return FieldNamed(kFreeFighterFields, name);
}

} // namespace sky
