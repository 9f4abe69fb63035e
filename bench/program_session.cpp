// The program's windows as main sets them up; see program_session.h.
#include "bench/program_session.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

#include <stdexcept>

namespace sky::bench {

// Throws for an unknown id instead of returning a null, so callers can pass the result straight to
// Open.
const ToolWindowRow& Row(ToolWindow id) {
    for (const ToolWindowRow& row : ToolWindows()) {
        if (row.Entry.Id == id) {
            return row;
        }
    }
    throw std::invalid_argument("the program's table has no such tool window");
}

// The main window is built first because the registration takes a reference to it.
ProgramSession::ProgramSession(const QString& startDirectory)
    : main_(std::make_unique<Main>(state_, windows_, startDirectory, ToolWindowEntries())) {
    RegisterToolWindows(windows_, state_, *main_);
}

// The order matters: the main window goes first, then the windows waiting for deletion, all while
// state_ and windows_ still exist, as members are destroyed after this body.
ProgramSession::~ProgramSession() {
    main_->close();
    main_.reset();
    DeleteClosedWindows();
}

QWidget* ProgramSession::Open(const ToolWindowRow& window) {
    const ToolWindow id = window.Entry.Id;
    if (!windows_.HasFactory(id)) {
        return nullptr;
    }
    if (window.Entry.ItemName != nullptr) {
        if (auto* item = main_->findChild<QAction*>(window.Entry.ItemName)) {
            item->trigger();
            // trigger() returns nothing, so the window is looked up in the registry afterwards. A
            // row whose item is not found in the main window falls through to the registry's Open.
            return windows_.Loaded(id);
        }
    }
    return windows_.Open(id);
}

void ProgramSession::Close(ToolWindow id) {
    windows_.Unload(id);
    DeleteClosedWindows();
}

void DeleteClosedWindows() {
    // processEvents does not deliver deferred deletions, so they are sent explicitly; the null
    // receiver means for every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace sky::bench
