// Text forms of numbers; see number_format.h. The Append forms do the work: they write into the caller's
// string with std::to_chars, so a display that rewrites its texts at every step reuses their storage.
#include "number_format.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace sky {

namespace {

// Decimal digits of the magnitude of n, without sign, into `buffer`; safe for the most negative value.
std::string_view Digits(int64_t n, char (&buffer)[24]) {
    const uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    return {buffer, static_cast<size_t>(end - buffer)};
}

void AppendGroupedDigits(std::string& out, std::string_view digits, const std::string& separator) {
    size_t lead = digits.size() % 3;
    if (lead == 0) {
        lead = 3;
    }
    out.append(digits.substr(0, lead));
    for (size_t i = lead; i < digits.size(); i += 3) {
        out.append(separator);
        out.append(digits.substr(i, 3));
    }
}

} // namespace

void AppendS(std::string& out, int64_t n) {
    char buffer[24];
    out.push_back(n < 0 ? '-' : ' ');
    out.append(Digits(n, buffer));
}

void AppendP(std::string& out, int64_t n) {
    char buffer[24];
    if (n < 0) {
        out.push_back('-');
    }
    out.append(Digits(n, buffer));
}

void AppendGrouped(std::string& out, int64_t n, const NumberFormat& format) {
    char buffer[24];
    if (n < 0) {
        out.push_back('-');
    }
    AppendGroupedDigits(out, Digits(n, buffer), format.ThousandsSeparator);
}

namespace {

// The figures a window shows at every step (growth percentages, tax modifiers) are small, and most of
// them lie far from a tie between two shown values; those are rounded in integers, which is several
// times quicker than the exact conversion. Returns false when the exact conversion is needed.
bool AppendSmallFixed(std::string& out, double value, int decimals, const NumberFormat& format) {
    constexpr double kScales[] = {1, 10, 100, 1000};
    if (decimals < 0 || decimals > 3) {
        return false;
    }
    const double scaled = std::fabs(value) * kScales[decimals];
    // Below 1e12 the product is off the exact one by less than 1e-4 of a unit of the last digit, so a
    // fraction farther than 1e-3 from one half rounds as the exact value does.
    if (!(scaled < 1e12)) {
        return false;
    }
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-3) {
        return false;
    }
    const auto units = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (value < 0 && units != 0) {
        out.push_back('-');
    }
    // Room in front of the digits for the zeros of a figure below one: 5 hundredths show as 0.05.
    char buffer[32];
    char* const start = buffer + 8;
    char* const end = std::to_chars(start, buffer + sizeof buffer, units).ptr;
    char* first = start;
    while (end - first < decimals + 1) {
        *--first = '0';
    }
    const std::string_view digits(first, static_cast<size_t>(end - first));
    const size_t point = digits.size() - static_cast<size_t>(decimals);
    out.append(digits.substr(0, point));
    if (decimals > 0) {
        out.append(format.DecimalSign);
        out.append(digits.substr(point));
    }
    return true;
}

} // namespace

void AppendFixed(std::string& out, double value, int decimals, const NumberFormat& format) {
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    if (AppendSmallFixed(out, value, decimals, format)) {
        return;
    }
    // to_chars converts the exact binary value, as printf does, and breaks exact ties to even. The
    // largest double has 309 digits before the point.
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, decimals)
            .ptr;
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const bool allZero = text.find_first_not_of("0.") == std::string_view::npos;
    if (value < 0 && !allZero) {
        out.push_back('-');
    }
    const size_t point = text.find('.');
    if (point == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.append(text.substr(0, point));
    out.append(format.DecimalSign);
    out.append(text.substr(point + 1));
}

std::string S(int64_t n) {
    std::string out;
    AppendS(out, n);
    return out;
}

std::string P(int64_t n) {
    std::string out;
    AppendP(out, n);
    return out;
}

std::string FormatGrouped(int64_t n, const NumberFormat& format) {
    std::string out;
    AppendGrouped(out, n, format);
    return out;
}

std::string FormatFixed(double value, int decimals, const NumberFormat& format) {
    std::string out;
    AppendFixed(out, value, decimals, format);
    return out;
}

} // namespace sky
