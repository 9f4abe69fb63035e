// The combat windows' texts use the program-wide control text list; these names keep the combat code
// reading `combat::ControlTexts` like the rest of its own vocabulary.
#pragma once

#include "shell/core/control_texts.h"

namespace sky::combat {

using sky::ControlTexts;
using sky::FindText;
using sky::TextOf;

} // namespace sky::combat
