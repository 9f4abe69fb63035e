// The texts of the planetary economic simulator: every text box, value label and result label, and the
// window caption, as the display writes them from an EconomicState. The window applies the list in order;
// nothing here depends on a toolkit, so every text is tested without a window.
#pragma once

#include "economics/core/economic_state.h"
#include "shell/core/control_texts.h"
#include "shell/core/number_format.h"
#include "shell/core/status_colours.h"

namespace sky {

// Every control the display writes, by control name, in the display's order, then kCaptionKey. The
// climate word is taken from the temperature (as the display's first step sets it), the mineral lines sum
// the surface amount and the amount mined without overflow, and the masks use `format`'s separators.
// A growth exactly halfway between two shown hundredths goes to the even one (-0.125 shows as -0.12).
ControlTexts EconomicDisplayTexts(const EconomicState& state, const NumberFormat& format);

// The same texts written into `texts`. A list this function filled before keeps its names and the storage
// of its texts, so the window's list, rewritten at every step of a scroll bar, needs no new memory; any
// other list is replaced by the display's.
void WriteEconomicDisplayTexts(const EconomicState& state, const NumberFormat& format, ControlTexts& texts);

// The display of the window: sets ClimateName from the temperature, then returns the texts above.
ControlTexts DisplayValues(EconomicState& state, const NumberFormat& format);

// The same display, writing into `texts` as WriteEconomicDisplayTexts does.
void DisplayValues(EconomicState& state, const NumberFormat& format, ControlTexts& texts);

// The text colour of lblClimate for the state's temperature.
Rgb ClimateColour(const EconomicState& state);

} // namespace sky
