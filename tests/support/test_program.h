// A program as main builds it, for window tests: a shared state, a window registry and the main window
// with the program's menus, started in a temporary directory of its own. Each test registers the windows
// it needs; at the end the main window closes, its sweep unloads every window still loaded, and what was
// closed is deleted.
#pragma once

#include <QAction>
#include <QTemporaryDir>

#include "shell/core/shared_state.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_registry.h"

namespace sky::testing {

struct TestProgram {
    QTemporaryDir startDir;
    SharedState state;
    WindowRegistry windows{state};
    Main* main = nullptr;

    TestProgram();
    virtual ~TestProgram();
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    // Chooses the main window's menu item `item` and returns the window it loaded.
    template <class Window> Window* OpenFromMenu(const char* item, ToolWindow id) {
        main->findChild<QAction*>(item)->trigger();
        return qobject_cast<Window*>(windows.Loaded(id));
    }

    // Chooses race `race` in the Race menu, as the player does.
    void PlayRace(int race);

    bool RaceMenuEnabled() const;
};

} // namespace sky::testing
