// See label_helpers.h.
#include "shell/ui/label_helpers.h"

#include <QLabel>

namespace sky {

// The parent owns the label; with a null parent the caller must delete it.
QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

void SetTextColour(QLabel* label, const Rgb& colour) {
    QPalette palette = label->palette();
    const QColor color(colour.Red, colour.Green, colour.Blue);
    // Matching colours alone are not enough: a label without a palette of its own merely inherits
    // them and would change with its parent, so the colour is still set explicitly.
    if (label->testAttribute(Qt::WA_SetPalette) &&
        palette.color(QPalette::Active, QPalette::WindowText) == color &&
        palette.color(QPalette::Inactive, QPalette::WindowText) == color) {
        return;
    }
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace sky
