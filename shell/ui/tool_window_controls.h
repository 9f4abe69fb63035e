// The controls every tool window builds its rows from, made one way for all of them: the value label that
// shows a figure, the short scroll bar beside a field, and the room a label keeps for the widest text its
// figure can take, so a fixed window keeps one size however its figures change. (The captioned frames are
// in captioned_frame.h; the texts reach the labels through ControlTextApplier.)
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "shell/core/control_texts.h"
#include "shell/core/input_field.h"

class QLabel;
class QScrollBar;
class QWidget;

namespace sky {

struct ValueLook {
    Qt::Alignment Alignment = Qt::AlignCenter;
    bool Bold = false;
    // A sunken panel around the figure, as the defence simulator's read-outs have.
    bool Sunken = false;
};

// A label that shows a figure. A screen reader reads its text as its name, as it reads any label; what the
// figure stands for goes into its accessible description. (A label given an accessible name would be
// read by that name alone, and its figure never.)
QLabel* MakeValueLabel(QWidget* parent, const char* name, const QString& standsFor,
                       const ValueLook& look = {});

// Keeps the label at least as wide as the widest of `texts` in its own font.
void ReserveWidth(QLabel* label, const QStringList& texts);

// For every label of `window` that the samples name: room for the widest text any sample gives it. The
// samples are a core display's texts for the extremes of its fields; made once, when the window is built.
void ReserveWidths(QWidget* window, const std::vector<ControlTexts>& samples);

enum class BarFocus {
    TabStop,
    ClickOnly, // worked with the mouse; a click still takes the focus, so a box being edited commits first
};

// A vertical bar with its largest value at the top (SetUpVerticalBar), short like the arrows of a spin
// box, with a track between its arrows that a click above or below the thumb can hit.
QScrollBar* MakeShortBar(QWidget* parent, const char* name, int bottom, int top, int value,
                         const QString& accessibleName, BarFocus focus = BarFocus::ClickOnly);

// The short bar of the input `field` of a core's table: the bar's name, its range and its first value are
// the row's.
template <typename Record>
QScrollBar* MakeShortBar(QWidget* parent, const InputField<Record>& field, const QString& accessibleName,
                         BarFocus focus = BarFocus::ClickOnly) {
    const std::string name(field.Bar);
    return MakeShortBar(parent, name.c_str(), field.Low, field.High, field.Default, accessibleName, focus);
}

// The height of every short bar in `style`: two arrows and a track one and a half arrows long.
int ShortBarHeight(const QWidget* bar);

} // namespace sky
