// The game's flags are 16-bit integers holding -1 for true and 0 for false; every test compares with -1.
// Check boxes hold 0 (clear) or 1 (ticked) instead.
#pragma once

#include <cstdint>

namespace sky {

using Flag = int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

inline constexpr bool IsSet(Flag flag) {
    return flag == kTrue;
}

} // namespace sky
