// The inputs of the mine hit calculator: the scroll value of the odds per light year, in tenths of a
// percent (the record keeps the fraction it stands for, MineOddsFromScroll), and the light years
// travelled. A text that is not a number becomes "0", not the default trip.
#pragma once

#include <array>

#include "combat/core/mine_hit.h"
#include "shell/core/input_field.h"

namespace sky::combat {

using MineHitField = InputField<MineHitState>;

inline constexpr std::array kMineHitFields = {
    MineHitField{.Name = "vsbMineOdds", .High = 1000, .Default = 10, .Bar = "vsbMineOdds"},
    MineHitField{.Name = "LYTravelled",
                 .Member = &MineHitState::LYTravelled,
                 .High = 162,
                 .Default = 81,
                 .Bar = "vsbLYTravelled",
                 .Box = "txtLYTravelled",
                 .Entry = TextBoxRule{.Limit = 162, .Invalid = InvalidTextRule::Default, .DefaultText = "0"}},
};

static_assert(FirstFieldTableFault(kMineHitFields).Problem.empty(),
              "every row fits its range, width and text box");

consteval const MineHitField& MineHitFieldNamed(std::string_view name) {
    return FieldNamed(kMineHitFields, name);
}

} // namespace sky::combat
