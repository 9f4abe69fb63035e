// Numbers as the windows show them. Three families, each named by the rules of the game's tools:
//   S(n)  a blank before a number that is not negative, the minus sign before a negative one;
//   P(n)  plain digits with a minus sign when negative;
//   masks "#,###,##0" / "###,##0" (grouped integers) and "#0.00" / "#0.0" / "0.0" (fixed decimals),
//   which use the user's thousands separator and decimal sign.
// The separators come in as a value: the windows fill it from the user's locale, the command-line
// companion from --locale, and the calculations never look at the environment themselves.
#pragma once

#include <cstdint>
#include <string>

namespace sky {

struct NumberFormat {
    std::string ThousandsSeparator = ",";
    std::string DecimalSign = ".";
};

// English separators: "," between thousands, "." before decimals.
inline const NumberFormat kEnglishFormat{",", "."};

std::string S(int64_t n);
std::string P(int64_t n);

// "#,###,##0" and "###,##0": the digits grouped in threes from the right, at least one digit.
std::string FormatGrouped(int64_t n, const NumberFormat& format);

// "#0.00", "#0.0" and "0.0": at least one digit before the decimal sign and exactly `decimals` after it.
// The value is rounded from its exact binary value, so a single such as 1.2360669 shows as 1.24; a value
// that is exactly halfway goes to the even last digit. A result that shows only zeros carries no minus
// sign (a loss of -0.001 percent shows as 0.00, not -0.00).
std::string FormatFixed(double value, int decimals, const NumberFormat& format);

// The same texts appended to `out`. A display that rewrites its texts at every step of a scroll bar
// clears and refills the same strings, which then need no new storage.
void AppendS(std::string& out, int64_t n);
void AppendP(std::string& out, int64_t n);
void AppendGrouped(std::string& out, int64_t n, const NumberFormat& format);
void AppendFixed(std::string& out, double value, int decimals, const NumberFormat& format);

} // namespace sky
