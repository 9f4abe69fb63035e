// See population_optimizer_texts.h.
#include "economics/core/population_optimizer_texts.h"

#include "shell/core/number_format.h"

namespace sky {

// Builds the death rate label from the number as passed, without clamping it.
std::string DeathRateText(int16_t climateDeathRate) {
    return P(climateDeathRate) + "%";
}

} // namespace sky
