// What the defence simulator window shows of its record: one text per text box and label, plus the check
// box's value as "0" or "1". The window applies them in this order after every calculation.
#pragma once

#include "combat/core/defence_state.h"
#include "shell/core/control_texts.h"
#include "shell/core/number_format.h"

namespace sky::combat {

ControlTexts DefenceDisplayTexts(const DefenceState& state, const NumberFormat& format);

} // namespace sky::combat
