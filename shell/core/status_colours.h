// The colours that the tools use to mark a figure as good, a warning, bad, or arctic.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace sky {

struct Rgb {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;

    // "#RRGGBB", as scripts and style sheets read it.
    std::string Hex() const {
        char text[8];
        std::snprintf(text, sizeof text, "#%02X%02X%02X", Red, Green, Blue);
        return text;
    }
};

inline constexpr Rgb kGood{0, 128, 0};
inline constexpr Rgb kWarning{255, 255, 0};
inline constexpr Rgb kBad{255, 0, 0};
inline constexpr Rgb kArctic{0, 0, 255};

} // namespace sky
