// Numeric text recognition and the commit rule; see numeric_text.h.
#include "numeric_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "rounding.h"

namespace sky {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads the number by the grammar, with `group` allowed between two digits of the integer part and
// `decimal` as the decimal sign. On success returns the text rewritten in the C form strtod reads.
std::optional<std::string> Canonical(std::string_view text, std::string_view group,
                                     std::string_view decimal) {
    std::string out;
    size_t i = 0;
    auto startsWith = [&](std::string_view piece) {
        return !piece.empty() && text.substr(i, piece.size()) == piece;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        out += text[i++];
    }
    size_t digits = 0;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            out += text[i++];
            ++digits;
        } else if (digits > 0 && startsWith(group) && i + group.size() < text.size() &&
                   IsDigit(text[i + group.size()])) {
            i += group.size();
        } else {
            break;
        }
    }
    if (startsWith(decimal)) {
        i += decimal.size();
        out += '.';
        while (i < text.size() && IsDigit(text[i])) {
            out += text[i++];
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            out += text[i++];
        }
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            out += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    return out;
}

double ReadCanonical(const std::string& canonical) {
    // from_chars ignores the process locale, which the toolkit sets from the user's settings. Overflow
    // gives infinity, which the bounds then replace; underflow gives zero.
    const char* first = canonical.data();
    if (*first == '+') {
        ++first;
    }
    double value = 0.0;
    auto [end, error] = std::from_chars(first, canonical.data() + canonical.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        bool negative = canonical.front() == '-';
        size_t e = canonical.find('e');
        bool tiny = e != std::string::npos && e + 1 < canonical.size() && canonical[e + 1] == '-';
        if (tiny) {
            return negative ? -0.0 : 0.0;
        }
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

} // namespace

std::optional<double> ParseNumericText(std::string_view text, const NumberFormat& format) {
    text = TrimBlanks(text);
    // The user's own form first: under German settings "123.400" is the population the field showed, not
    // 123.4. A locale that marks both with the same sign, or decimals with none, has no form of its own.
    const bool localeDiffers = format.ThousandsSeparator != "," || format.DecimalSign != ".";
    const bool localeUsable = !format.DecimalSign.empty() && format.ThousandsSeparator != format.DecimalSign;
    if (localeDiffers && localeUsable) {
        if (auto canonical = Canonical(text, format.ThousandsSeparator, format.DecimalSign)) {
            return ReadCanonical(*canonical);
        }
    }
    // The English form is taken only where the locale's form does not read the text at all, so it never
    // gives a text a second meaning: "3,000,000" still reads under German settings, "12,5" stays 12.5.
    if (auto canonical = Canonical(text, ",", ".")) {
        return ReadCanonical(*canonical);
    }
    return std::nullopt;
}

CommitResult CommitNumericText(std::string_view text, const NumericFieldRule& rule,
                               const NumberFormat& format) {
    CommitResult result;
    result.Text = std::string(text);
    std::optional<double> value = ParseNumericText(text, format);
    if (!value) {
        if (rule.Invalid != InvalidTextRule::Default) {
            result.Step = CommitStep::Restore;
            return result;
        }
        result.Text = rule.DefaultText;
        value = ParseNumericText(result.Text, format);
        if (!value) {
            value = 0.0;
        }
    }
    if (*value < 0.0) {
        result.Text = rule.BelowZeroText;
        value = ParseNumericText(result.Text, format);
    } else if (*value > static_cast<double>(rule.UpperBound)) {
        result.Text = std::to_string(rule.UpperBound);
        value = static_cast<double>(rule.UpperBound);
    }
    result.Value = R32(value.value_or(0.0));
    return result;
}

} // namespace sky
