// Fuzz target: the text a player leaves in a numeric entry field, under several locales' separators,
// committed by every kind of field the tool windows have. A text is either a number by the entry rule or
// not one; a committed value always lies in the field's range and fits its integer width; the corrected
// text commits to itself; a text in range is left as typed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "combat/core/defence_fields.h"
#include "combat/core/ground_combat_fields.h"
#include "combat/core/mine_hit_fields.h"
#include "economics/core/economic_fields.h"
#include "economics/core/free_fighter_fields.h"
#include "economics/core/population_optimizer_fields.h"
#include "fuzz/check.h"
#include "shell/core/number_format.h"
#include "shell/core/numeric_text.h"
#include "shell/core/rounding.h"

namespace {

using sky::InvalidTextRule;
using sky::NumberFormat;
using sky::NumericFieldRule;

struct FieldKind {
    std::string Name;
    NumericFieldRule Rule;
    bool SixteenBit;
};

// Every text box of the tool windows, from the tools' input tables: its bound, its text for values below
// 0, what it does with a text that is not a number, and its integer width (an input its control holds,
// such as the cargo space or a ground combat factor, is a 16-bit one).
template <typename Table>
void AddTextBoxes(const char* tool, const Table& table, std::vector<FieldKind>& out) {
    for (const auto& field : table) {
        if (field.Entry) {
            out.push_back({std::string(tool) + " " + std::string(field.Box), sky::EntryRuleOf(field),
                           !field.Member.InRecord() || field.Member.IsShort()});
        }
    }
}

const std::vector<FieldKind> kFields = [] {
    std::vector<FieldKind> fields;
    AddTextBoxes("EconomicSim", sky::kEconomicFields, fields);
    AddTextBoxes("DefenceSim", sky::combat::kDefenceFields, fields);
    AddTextBoxes("PopOp", sky::kOptimizerFields, fields);
    AddTextBoxes("MineHit", sky::combat::kMineHitFields, fields);
    AddTextBoxes("FreeFighters", sky::kFreeFighterFields, fields);
    AddTextBoxes("AttackDefenceValues", sky::combat::kGroundCombatFields, fields);
    return fields;
}();

// English, German, French (a narrow no-break space between thousands), Swiss, and two that a system
// locale may report: no group separator at all, and the same sign for both.
const NumberFormat kFormats[] = {
    {",", "."}, {".", ","}, {"\u202f", ","}, {"'", "."}, {"", "."}, {".", "."},
};

// The English form of the entry rule written out independently of the reader, to compare the two on
// short texts (the regular expression engine recurses per character).
bool EnglishFormMatches(std::string_view text) {
    static const std::regex form(
        "[ \t]*[+-]?(?=[.,]?[0-9])([0-9]+(,[0-9]+)*)?(\\.[0-9]*)?([eE][+-]?[0-9]+)?[ \t]*");
    return std::regex_match(text.begin(), text.end(), form);
}

double ReferenceValue(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c != ',' && c != ' ' && c != '\t') {
            digits += c;
        }
    }
    return std::strtod(digits.c_str(), nullptr);
}

void CheckField(const FieldKind& field, std::string_view text, const NumberFormat& format) {
    const sky::CommitResult result = sky::CommitNumericText(text, field.Rule, format);
    const auto value = sky::ParseNumericText(text, format);
    if (result.Step == sky::CommitStep::Restore) {
        SKY_FUZZ_CHECK(field.Rule.Invalid != InvalidTextRule::Default,
                       "only a field that restores from its state may ask for a restore");
        SKY_FUZZ_CHECK(!value, "only a text that is not a number may be restored");
        return;
    }
    SKY_FUZZ_CHECK(result.Value >= 0 && result.Value <= field.Rule.UpperBound,
                   "a committed value must lie within the field's range");
    if (field.SixteenBit) {
        SKY_FUZZ_CHECK(result.Value <= std::numeric_limits<int16_t>::max(),
                       "a committed value must fit a 16-bit field");
    }
    const auto shown = sky::ParseNumericText(result.Text, format);
    SKY_FUZZ_CHECK(shown.has_value(), "the text a field shows after its commit must be a number");
    SKY_FUZZ_CHECK(sky::R32(*shown) == result.Value, "the committed value must be the shown text rounded");
    if (value && *value >= 0.0 && *value <= field.Rule.UpperBound) {
        SKY_FUZZ_CHECK(result.Text == text, "a number within the range must be left as typed");
    }
    const sky::CommitResult again = sky::CommitNumericText(result.Text, field.Rule, format);
    SKY_FUZZ_CHECK(again.Step == sky::CommitStep::Commit && again.Text == result.Text &&
                       again.Value == result.Value,
                   "committing the corrected text again must change nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const NumberFormat& format : kFormats) {
        const auto value = sky::ParseNumericText(text, format);
        if (value) {
            SKY_FUZZ_CHECK(!std::isnan(*value), "a numeric text never reads as NaN");
        }
        for (const FieldKind& field : kFields) {
            CheckField(field, text, format);
        }
    }

    // Under English settings the rule is exactly the grammar of the entry fields.
    const auto english = sky::ParseNumericText(text, sky::kEnglishFormat);
    if (size <= 256) {
        SKY_FUZZ_CHECK(english.has_value() == EnglishFormMatches(text),
                       "a text is a number exactly when it has the form of the entry rule");
    }
    if (english && std::isfinite(*english)) {
        const double reference = ReferenceValue(text);
        SKY_FUZZ_CHECK(*english == reference || (std::fabs(reference) < 1e-300 && *english == 0.0),
                       "a number reads as the nearest double to its digits, group separators ignored");
    }
    return 0;
}
