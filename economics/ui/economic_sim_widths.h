// The texts the economic simulator's display gives at the extremes of its fields: every input at the ends
// of its range, every result at the ends of its stored width, each attitude word and each climate. The
// window reserves each label's width for the widest of them once, so it keeps one size for the session
// whatever planet, population or mineral amounts it shows.
#pragma once

#include <vector>

#include "shell/core/control_texts.h"
#include "shell/core/number_format.h"

namespace sky {

std::vector<ControlTexts> EconomicDisplayExtremes(const NumberFormat& format);

} // namespace sky
