// See tool_window_frame.h.
#include "shell/ui/tool_window_frame.h"

#include <QLayout>
#include <QWidget>

namespace sky {

void MakeFixedToolWindow(QWidget* window) {
    // CustomizeWindowHint turns off the default title bar hints, so only the buttons listed here
    // appear.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    // A layout keeps the window at its size hint even when that changes later; without one the
    // hint is taken once, here.
    if (window->layout() != nullptr) {
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window->setFixedSize(window->sizeHint());
    }
}

} // namespace sky
