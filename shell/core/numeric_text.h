// The numeric entry rule shared by every tool window. A text box that loses the focus is examined, its
// text corrected in place and the value committed; nothing is ever reported to the user. This file holds
// the toolkit-free part: what counts as a number, and how a typed text becomes a committed value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "number_format.h"

namespace sky {

// The value of a numeric text, or nothing when the text is not a number. Accepted: blanks around an
// optional sign, digits in which "," may stand between two digits, an optional "." with more digits, an
// optional exponent (E or e, optional sign, digits); at least one digit. When the user's locale groups
// and marks decimals differently, its own form is read first, so that every text a field shows reads back
// as the value it shows ("123.400" under German settings is 123400); the form above then reads only the
// texts that the locale's form does not read at all.
std::optional<double> ParseNumericText(std::string_view text, const NumberFormat& format = kEnglishFormat);

// What a field does with a text that is not a number.
enum class InvalidTextRule {
    RestoreAndContinue, // the window rewrites its fields from its state, then the restored text commits
    RestoreAndStop,     // the window rewrites its fields from its state, and nothing is committed
    Default,            // the text is replaced by the field's default text, which then commits
};

struct NumericFieldRule {
    int32_t UpperBound = 0;
    // Text written for a value below 0: "0" for most fields, "1" in the ground combat editor.
    std::string BelowZeroText = "0";
    InvalidTextRule Invalid = InvalidTextRule::Default;
    std::string DefaultText; // for InvalidTextRule::Default
};

enum class CommitStep {
    Restore, // the caller restores its fields from the state, then calls CommitNumericText again with the
             // restored text (RestoreAndContinue) or stops (RestoreAndStop)
    Commit,  // Text is the corrected text and Value the value to commit
};

struct CommitResult {
    CommitStep Step = CommitStep::Commit;
    std::string Text;  // the text the box shows now (unchanged when it was in range)
    int32_t Value = 0; // nearest integer to Text, ties to even
};

// Steps 1 to 3 of the commit rule: not numeric -> restore or default; below 0 -> BelowZeroText; above the
// bound -> the bound in plain digits; then conversion with ties to even. The bounds are compared on the
// full double value, so "100.4" with a bound of 100 becomes "100" and "-0.4" becomes "0".
CommitResult CommitNumericText(std::string_view text, const NumericFieldRule& rule,
                               const NumberFormat& format = kEnglishFormat);

} // namespace sky
