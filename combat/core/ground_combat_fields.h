// The ground combat factors as the factor editor takes them: one text box per race and table, each
// factor 0 to 100. A negative entry, like one that is not a number, becomes 1 rather than 0: 1 is the
// factor of every race the game gives none of its own. The factors live in the shared tables, one per
// race, so the rows name no member.
#pragma once

#include <array>

#include "shell/core/input_field.h"
#include "shell/core/shared_state.h"

namespace sky::combat {

using GroundCombatField = InputField<SharedState>;

namespace ground_combat_fields_detail {

constexpr TextBoxRule kFactorEntry{
    .Limit = 100, .Invalid = InvalidTextRule::Default, .DefaultText = "1", .BelowZeroText = "1"};

} // namespace ground_combat_fields_detail

inline constexpr std::array kGroundCombatFields = {
    GroundCombatField{.Name = "GroundAttackValues",
                      .High = 100,
                      .Default = 1,
                      .Box = "txtAttackValue",
                      .Entry = ground_combat_fields_detail::kFactorEntry},
    GroundCombatField{.Name = "GroundDefenceValues",
                      .High = 100,
                      .Default = 1,
                      .Box = "txtDefenceValue",
                      .Entry = ground_combat_fields_detail::kFactorEntry},
};

static_assert(FirstFieldTableFault(kGroundCombatFields).Problem.empty(),
              "every row fits its range, width and text box");

consteval const GroundCombatField& GroundCombatFieldNamed(std::string_view name) {
    return FieldNamed(kGroundCombatFields, name);
}

} // namespace sky::combat
