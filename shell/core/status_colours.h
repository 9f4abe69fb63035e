// The colours that the tools use to mark a figure as good, a warning, bad, or arctic.
#pragma once

#include <cstdint>
#include <string>

namespace sky {

struct Rgb {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;

    // "#RRGGBB", as scripts and style sheets read it. Written digit by digit: the command line writes
    // seven of these for every planet it answers, and formatting them through printf cost more than the
    // whole economic model.
    std::string Hex() const {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string text(7, '#');
        size_t at = 1;
        for (const uint8_t part : {Red, Green, Blue}) {
            text[at++] = kDigits[part >> 4];
            text[at++] = kDigits[part & 0xF];
        }
        return text;
    }
};

inline constexpr Rgb kGood{0, 128, 0};
inline constexpr Rgb kWarning{255, 255, 0};
inline constexpr Rgb kBad{255, 0, 0};
inline constexpr Rgb kArctic{0, 0, 255};

} // namespace sky
