// The attitude word of a people for its happiness, and the colour its label takes. The economic model uses
// it for the four attitude labels of the simulator.
#pragma once

#include <cstdint>
#include <string>

#include "shell/core/status_colours.h"

namespace sky {

struct Attitude {
    std::string Word;
    Rgb Colour;
};

// "happy" (90 and above), "calm" (70..89) in green; "unhappy" (50..69), "very angry" (40..49) in
// yellow; "rioting" (20..39), "fighting" (below 20) in red.
Attitude DetermineAttitude(int16_t H);

} // namespace sky
