// The inputs of the defence simulator's record, one row each in the record's order: the range the
// window enforces, the default of a fresh simulator (InitializeDefenceValues), the scroll bar and text
// box that set it, and how the text box corrects a typed text. A text that is not a number makes the
// window rewrite its fields from the state, and nothing is committed.
#pragma once

#include <array>

#include "combat/core/defence_state.h"
#include "shell/core/input_field.h"
#include "shell/core/shared_state.h"

namespace sky::combat {

using DefenceField = InputField<DefenceState>;

namespace defence_fields_detail {

constexpr TextBoxRule Restoring(int32_t limit) {
    return TextBoxRule{.Limit = limit, .Invalid = InvalidTextRule::RestoreAndStop};
}

} // namespace defence_fields_detail

inline constexpr std::array kDefenceFields = [] {
    using namespace defence_fields_detail;
    using S = DefenceState;
    return std::array{
        DefenceField{.Name = "DefendingRace",
                     .Member = &S::DefendingRace,
                     .High = kRaceCount - 1,
                     .DefaultIsCurrentRace = true},
        DefenceField{.Name = "DefendingClans",
                     .Member = &S::DefendingClans,
                     .High = 150000,
                     .Default = 100,
                     .Box = "txtDefendingClans",
                     .Entry = Restoring(150000)},
        // Typed posts stop at 366, although the bar goes on to 500.
        DefenceField{.Name = "DefencePosts",
                     .Member = &S::DefencePosts,
                     .High = 500,
                     .Bar = "vsbDefencePosts",
                     .Box = "txtDefencePosts",
                     .Entry = Restoring(366)},
        DefenceField{.Name = "StarbaseInOrbit", .Member = &S::StarbaseInOrbit, .High = 1},
        DefenceField{.Name = "StarbaseDefence",
                     .Member = &S::StarbaseDefence,
                     .High = 200,
                     .Bar = "vsbStarbaseDefence"},
        DefenceField{.Name = "BeamTech",
                     .Member = &S::BeamTech,
                     .Low = 1,
                     .High = 10,
                     .Default = 1,
                     .Bar = "vsbBeamTech"},
        DefenceField{.Name = "FightersOnStarbase",
                     .Member = &S::FightersOnStarbase,
                     .High = 60,
                     .Bar = "vsbFightersOnStarbase"},
        DefenceField{.Name = "AttackingRace", .Member = &S::AttackingRace, .High = kRaceCount - 1},
        DefenceField{.Name = "AttackingClans",
                     .Member = &S::AttackingClans,
                     .High = 32000,
                     .Bar = "vsbAttackingClans",
                     .Box = "txtAttackingClans",
                     .Entry = Restoring(32000)},
    };
}();

// The row of the input `name`, looked up once where the program is built.
static_assert(FirstFieldTableFault(kDefenceFields).Problem.empty(),
              "every row fits its range, width and text box");

consteval const DefenceField& DefenceFieldNamed(std::string_view name) {
    return FieldNamed(kDefenceFields, name);
}

} // namespace sky::combat
