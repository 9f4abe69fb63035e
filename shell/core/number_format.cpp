// Text forms of numbers; see number_format.h.
#include "number_format.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace sky {

namespace {

// Decimal digits of the magnitude of n, without sign; safe for the most negative value.
std::string Digits(int64_t n) {
    uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    return std::to_string(magnitude);
}

std::string GroupDigits(std::string_view digits, const std::string& separator) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size());
    size_t lead = digits.size() % 3;
    if (lead == 0) {
        lead = 3;
    }
    out.append(digits.substr(0, lead));
    for (size_t i = lead; i < digits.size(); i += 3) {
        out += separator;
        out.append(digits.substr(i, 3));
    }
    return out;
}

} // namespace

std::string S(int64_t n) { return (n < 0 ? "-" : " ") + Digits(n); }

std::string P(int64_t n) { return (n < 0 ? "-" : "") + Digits(n); }

std::string FormatGrouped(int64_t n, const NumberFormat& format) {
    return (n < 0 ? "-" : "") + GroupDigits(Digits(n), format.ThousandsSeparator);
}

std::string FormatFixed(double value, int decimals, const NumberFormat& format) {
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    // printf converts the exact binary value and breaks exact ties to even under the default rounding mode.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    std::string text = buffer;
    bool allZero = text.find_first_not_of("0.") == std::string::npos;
    std::string out = (value < 0 && !allZero) ? "-" : "";
    size_t point = text.find('.');
    if (point == std::string::npos) {
        return out + text;
    }
    return out + text.substr(0, point) + format.DecimalSign + text.substr(point + 1);
}

} // namespace sky
