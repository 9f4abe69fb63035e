// See test_program.h.
#include "tests/support/test_program.h"

#include <QCoreApplication>
#include <QMenu>

#include "app/tool_windows.h"

namespace sky::testing {

TestProgram::TestProgram() {
    main = new Main(state, windows, startDir.path(), ToolWindowEntries());
}

TestProgram::~TestProgram() {
    main->close();
    // Windows deleted on close only post a DeferredDelete event, and no event loop is running here
    // to deliver it, so it is sent by hand while the main window still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main;
}

void TestProgram::PlayRace(int race) {
    main->findChild<QAction*>(QString("mnuRaceName(%1)").arg(race))->trigger();
}

bool TestProgram::RaceMenuEnabled() const {
    return main->findChild<QMenu*>("mnuRace")->menuAction()->isEnabled();
}

} // namespace sky::testing
