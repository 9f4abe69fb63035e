// Watching for first frames; see frame_watch.h.
#include "bench/frame_watch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace sky::bench {

FrameWatch::FrameWatch() {
    QCoreApplication::instance()->installEventFilter(this);
}

FrameWatch::~FrameWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        painted_.insert(static_cast<QWidget*>(watched)->window());
    }
    return false;
}

bool FrameWatch::WaitForFirstFrame(const QWidget* window, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    // No sleeping between passes: the time to the frame is what is measured.
    while (!HasPainted(window)) {
        if (waited.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

} // namespace sky::bench
