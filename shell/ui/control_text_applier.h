// Puts the texts that a core display function produced into a window's controls, found by their control
// names. Every window that shows a core's texts keeps one: it finds each control once, not at every
// recalculation, and it writes only the texts that changed, since a scroll bar step rewrites every figure
// of the window while most of them stay as they were.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "shell/core/control_texts.h"

class QWidget;

namespace sky {

class ControlTextApplier {
public:
    // `window` holds the controls and takes the caption (the key "caption") as its title.
    explicit ControlTextApplier(QWidget* window);

    // Applied in the order given: setting a control can run its handler, so the order is part of the
    // behaviour. Labels and text boxes take the text, a check box takes "1" as ticked and anything else as
    // clear. A text box whose text is unchanged is left alone, so the cursor of a box being edited stays
    // where it is.
    void Apply(const ControlTexts& texts);

private:
    enum class Kind { Missing, Caption, Label, Box, Check };

    struct Target {
        std::string Name;
        QWidget* Control = nullptr;
        Kind Type = Kind::Missing;
        bool Written = false;
        std::string Text; // the text last written, as the core produced it
        QString Shown;    // the same text as the control shows it
    };

    void Resolve(Target& target, const std::string& name) const;
    static QString Current(const Target& target);
    static void Write(const Target& target, const QString& shown);

    QWidget* window_;
    std::vector<Target> targets_;
};

} // namespace sky
