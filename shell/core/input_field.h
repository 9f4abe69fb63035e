// One row of a tool's table of inputs: the name the input goes by in its record (and on the command
// line), the member that holds it, the values it may take, the value a fresh tool starts from, and the
// controls that set it with the rule by which its text box corrects a typed text. Each core keeps one
// table of these for its record; the windows build their scroll bars and text boxes from the rows, the
// command line checks its input against them and the tests draw their values from them, so that a range,
// a default or an entry rule is written once and a new input is one more row.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "shell/core/numeric_text.h"
#include "shell/core/shared_state.h"

namespace sky {

// How a field's text box corrects what was typed into it when it loses the focus (the numeric entry
// rule of numeric_text.h, in a form a constant table can hold).
struct TextBoxRule {
    // The largest value typing gives; the field's own range can reach further by its scroll bar.
    int32_t Limit = 0;
    InvalidTextRule Invalid = InvalidTextRule::Default;
    // The text that replaces one that is not a number, for InvalidTextRule::Default.
    const char* DefaultText = "";
    const char* BelowZeroText = "0";
};

// The member of `Record` that holds an input, of either of the game's integer widths; or none, for an
// input that its control holds rather than the record (the free fighter tool's cargo space).
template <typename Record> class FieldMember {
public:
    constexpr FieldMember() noexcept {}
    constexpr FieldMember(int16_t Record::*member) : member_(member) {}
    constexpr FieldMember(int32_t Record::*member) : member_(member) {}

    constexpr bool InRecord() const { return !std::holds_alternative<std::monostate>(member_); }
    constexpr bool IsShort() const { return std::holds_alternative<int16_t Record::*>(member_); }

    int32_t Get(const Record& record) const {
        if (const auto* shortMember = std::get_if<int16_t Record::*>(&member_)) {
            return record.**shortMember;
        }
        return record.*std::get<int32_t Record::*>(member_);
    }

    // The row's range lies within the member's width (a test holds every table to that), so the value is
    // narrowed without loss.
    void Set(Record& record, int32_t value) const {
        if (const auto* shortMember = std::get_if<int16_t Record::*>(&member_)) {
            record.** shortMember = static_cast<int16_t>(value);
        } else {
            record.*std::get<int32_t Record::*>(member_) = value;
        }
    }

    constexpr bool operator==(const FieldMember&) const = default;

private:
    std::variant<std::monostate, int16_t Record::*, int32_t Record::*> member_;
};

template <typename Record> struct InputField {
    std::string_view Name{};
    FieldMember<Record> Member{};
    int32_t Low = 0;
    int32_t High = 0;
    int32_t Default = 0;
    // The tools that take a race start from the race the player plays, not from a fixed one.
    bool DefaultIsCurrentRace = false;
    // The controls that set the input, by control name; empty when it has none of that kind. A scroll
    // bar's range is always the field's range.
    std::string_view Bar{};
    std::string_view Box{};
    std::optional<TextBoxRule> Entry{};

    constexpr bool Contains(int64_t value) const { return value >= Low && value <= High; }

    // The nearest value within the range.
    constexpr int32_t Clamped(int64_t value) const {
        return static_cast<int32_t>(value < Low ? Low : value > High ? High : value);
    }

    // The start value of a fresh tool whose player plays `currentRace`.
    constexpr int32_t DefaultFor(int16_t currentRace) const {
        return DefaultIsCurrentRace ? currentRace : Default;
    }
};

// The text box's rule in the form the numeric entry takes.
template <typename Record> NumericFieldRule EntryRuleOf(const InputField<Record>& field) {
    const TextBoxRule& rule = field.Entry.value();
    return NumericFieldRule{rule.Limit, rule.BelowZeroText, rule.Invalid, rule.DefaultText};
}

// The row of `table` named `name`; a name that no row has fails to compile where it is looked up at
// compile time, and throws otherwise.
template <typename Table> constexpr const auto& FieldNamed(const Table& table, std::string_view name) {
    for (const auto& field : table) {
        if (field.Name == name) {
            return field;
        }
    }
    throw std::out_of_range("no input field of that name");
}

// The row whose scroll bar or text box is the control `control`.
template <typename Table> constexpr const auto& FieldOfControl(const Table& table, std::string_view control) {
    for (const auto& field : table) {
        if (field.Bar == control || field.Box == control) {
            return field;
        }
    }
    throw std::out_of_range("no input field has that control");
}

// What is wrong with a table, as the name of the first row at fault and the fault; an empty Problem when
// nothing is. Each table is held to it where it is defined (static_assert), so a row whose range, default
// or text box rule do not fit together does not build.
struct FieldTableFault {
    std::string_view Field{};
    std::string_view Problem{};
};

namespace input_field_detail {

// The value of a text of plain digits, or -1 for any other text.
constexpr int64_t PlainDigitsValue(std::string_view text) {
    if (text.empty() || text.size() > 10) {
        return -1;
    }
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

template <typename Field> constexpr std::string_view RowProblem(const Field& f) {
    if (f.Name.empty()) {
        return "has no name";
    }
    if (f.Low > f.High) {
        return "has an empty range";
    }
    if (f.Member.IsShort() && (INT16_MIN > f.Low || INT16_MAX < f.High)) {
        return "has a range wider than its 16-bit member";
    }
    if (f.DefaultIsCurrentRace ? f.Low != 0 || f.High != kRaceCount - 1 : !f.Contains(f.Default)) {
        return f.DefaultIsCurrentRace ? "starts from the player's race but does not take every race"
                                      : "has a default outside its range";
    }
    if (f.Box.empty() != !f.Entry.has_value()) {
        return "has a text box without an entry rule, or an entry rule without a text box";
    }
    if (!f.Entry) {
        return {};
    }
    const TextBoxRule& rule = *f.Entry;
    // A text box corrects a number below 0 to 0 (or its own below-zero text), so its range starts at 0.
    if (f.Low != 0) {
        return "has a text box but a range that does not start at 0";
    }
    if (rule.Limit < 0 || rule.Limit > f.High) {
        return "has a text box limit outside its range";
    }
    const int64_t belowZero = PlainDigitsValue(rule.BelowZeroText);
    if (belowZero < 0 || belowZero > rule.Limit) {
        return "replaces a number below 0 by a text that is not a value the box allows";
    }
    if (rule.Invalid == InvalidTextRule::Default) {
        const int64_t fallback = PlainDigitsValue(rule.DefaultText);
        if (fallback < 0 || fallback > rule.Limit) {
            return "replaces a text that is not a number by one that is not a value the box allows";
        }
    } else if (rule.DefaultText[0] != '\0') {
        return "restores its text from the state but also names a default text";
    }
    return {};
}

} // namespace input_field_detail

template <typename Table> constexpr FieldTableFault FirstFieldTableFault(const Table& table) {
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (const std::string_view problem = input_field_detail::RowProblem(*it); !problem.empty()) {
            return {it->Name, problem};
        }
        for (auto earlier = table.begin(); earlier != it; ++earlier) {
            if (earlier->Name == it->Name) {
                return {it->Name, "has the name of an earlier row"};
            }
            if (it->Member.InRecord() && earlier->Member == it->Member) {
                return {it->Name, "has the member of an earlier row"};
            }
            for (std::string_view control : {it->Bar, it->Box}) {
                if (!control.empty() && (control == earlier->Bar || control == earlier->Box)) {
                    return {it->Name, "has a control of an earlier row"};
                }
            }
        }
    }
    return {};
}

// Puts every row's start value into its member.
template <typename Table, typename Record>
void ApplyDefaults(const Table& table, Record& record, int16_t currentRace) {
    for (const auto& field : table) {
        if (field.Member.InRecord()) {
            field.Member.Set(record, field.DefaultFor(currentRace));
        }
    }
}

} // namespace sky
