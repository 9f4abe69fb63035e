// Tells when a top-level window has painted its first frame. It watches every paint event of the
// application, so a window that is created and painted inside one call (a menu item's handler) is seen as
// well as one that paints later, when the window system's expose arrives.
#pragma once

#include <QObject>
#include <QSet>

class QWidget;

namespace sky::bench {

class FrameWatch : public QObject {
public:
    FrameWatch();
    ~FrameWatch() override;

    // Forgets every frame seen, so that the next window at the same address starts unpainted.
    void Reset() { painted_.clear(); }

    bool HasPainted(const QWidget* window) const { return painted_.contains(window); }

    // Runs the event loop until `window` has painted, or `timeoutMs` has passed; true when it painted.
    // A window's children paint within the same pass as the window, so the frame is whole when this
    // returns.
    bool WaitForFirstFrame(const QWidget* window, int timeoutMs = 5000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<const QWidget*> painted_;
};

} // namespace sky::bench
