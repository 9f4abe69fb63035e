// The program as its main builds it: one shared state, the window registry, the main window started in a
// given directory, and every tool window registered by the program's own registration. The benchmarks
// open windows through it exactly as the player does, through the main window's menu items.
#pragma once

#include <QString>
#include <memory>

#include "app/tool_windows.h"
#include "shell/core/shared_state.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_registry.h"

class QAction;

namespace sky::bench {

// The row of the program's table of tool windows that belongs to `id`.
const ToolWindowRow& Row(ToolWindow id);

class ProgramSession {
public:
    // Runs the main window's start-up in `startDirectory` (PATHS.LST is read from there); the main window
    // is not shown yet.
    explicit ProgramSession(const QString& startDirectory);
    ~ProgramSession();

    SharedState& State() { return state_; }
    WindowRegistry& Windows() { return windows_; }
    Main& MainWindow() { return *main_; }

    // Opens a tool window the way the player does: the main window's menu item, or for the planet list
    // and the directory windows what the simulator's and the directory window's own commands run (the
    // registry's Open). Returns the window, nullptr when the program has none registered.
    QWidget* Open(const ToolWindowRow& window);

    // Closes the window when it is loaded and lets Qt delete it.
    void Close(ToolWindow id);

private:
    SharedState state_;
    WindowRegistry windows_{state_};
    std::unique_ptr<Main> main_;
};

// Lets Qt delete every window that was closed.
void DeleteClosedWindows();

} // namespace sky::bench
