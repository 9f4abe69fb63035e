// Small pieces every tool window builds its labels with: a label with its control name, and the text
// colour that marks a figure as good, a warning, bad or arctic.
#pragma once

#include <QString>

#include "shell/core/status_colours.h"

class QLabel;
class QWidget;

namespace sky {

QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent);

// Colours the label's text in its enabled look (a greyed label stays grey). A label that has the colour
// already is left alone: the simulators colour their labels at every recalculation, and setting a palette
// resolves it against the application's anew.
void SetTextColour(QLabel* label, const Rgb& colour);

} // namespace sky
