// Attitude words; see attitude.h.
#include "economics/core/attitude.h"

namespace sky {

// Tests the bounds from the highest down, so each branch needs only its lower limit: 69 fails two
// tests and gives "unhappy".
Attitude DetermineAttitude(int16_t H) {
    if (H >= 90) {
        return {"happy", kGood};
    }
    if (H >= 70) {
        return {"calm", kGood};
    }
    if (H >= 50) {
        return {"unhappy", kWarning};
    }
    if (H >= 40) {
        return {"very angry", kWarning};
    }
    if (H >= 20) {
        return {"rioting", kBad};
    }
    return {"fighting", kBad};
}

} // namespace sky
