// See centre_on_screen.h. The frame size counts, so the window as the player sees it is centred.
#include "shell/ui/centre_on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace sky {

namespace {

QRect ScreenArea(QWidget* window) {
    QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize OuterSize(QWidget* window) {
    window->ensurePolished();
    QSize size = window->frameGeometry().size();
    QSize inner = window->size();
    if (!window->isVisible()) {
        // A window given its size while it loads is centred at that size, not at its size hint.
        if (window->testAttribute(Qt::WA_Resized)) {
            return window->size();
        }
        inner = window->sizeHint().expandedTo(window->minimumSize());
        if (window->minimumSize() == window->maximumSize()) {
            inner = window->minimumSize();
        }
        size = inner;
    }
    return size;
}

} // namespace

void CentreOnScreen(QWidget* window) {
    QRect area = ScreenArea(window);
    QSize size = OuterSize(window);
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

void PlaceAtTopCentre(QWidget* window) {
    QRect area = ScreenArea(window);
    QSize size = OuterSize(window);
    window->move(area.x() + (area.width() - size.width()) / 2, area.y());
}

} // namespace sky
