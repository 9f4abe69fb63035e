// Puts the texts that a combat calculation produced into the window's controls, found by their control
// names. Applied in the order given: setting a control can run its handler, so the order is part of the
// behaviour.
#pragma once

#include "combat/core/control_texts.h"

class QWidget;

namespace sky {

// Labels and text boxes take the text; a check box takes "1" as ticked and anything else as clear.
void ApplyControlTexts(QWidget* window, const combat::ControlTexts& texts);

} // namespace sky
