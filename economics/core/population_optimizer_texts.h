// The texts of the population optimizer's input labels, beside MaxClansText in population_optimizer.h:
// the window shows what the core writes, so these texts are checked without a window too.
#pragma once

#include <cstdint>
#include <string>

namespace sky {

// lblCDR: the climate death rate in plain digits followed by "%", with no blank ("25%").
std::string DeathRateText(int16_t climateDeathRate);

} // namespace sky
