// The table of the program's tool windows: the one place that knows every window of the program. The
// window registry, the main window's menu items and the clearing of the open flags at start-up are made
// from it, and the benchmarks open the windows it lists.
#pragma once

#include <span>
#include <vector>

#include "shell/core/shared_state.h"
#include "shell/ui/main_window.h"
#include "shell/ui/tool_window_entry.h"
#include "shell/ui/window_registry.h"

namespace sky {

// What a tool window is built with.
struct ToolWindowContext {
    SharedState& State;
    WindowRegistry& Windows;
    Main& MainWindow;
};

struct ToolWindowRow {
    // The window's control name.
    const char* Name;
    ToolWindowEntry Entry;
    // The window that must be loaded for this one to work as in the program (the planet list is a dialog
    // of the simulator, the browser fills the directories window), or nullptr.
    ToolWindow Opener;
    QWidget* (*Make)(const ToolWindowContext& context);
};

// Every tool window, the main window's menu items first in the order in which the menus show them.
std::span<const ToolWindowRow> ToolWindows();

// The table as the main window takes it.
std::vector<ToolWindowEntry> ToolWindowEntries();

// Registers the factory of every tool window of the table.
void RegisterToolWindows(WindowRegistry& windows, SharedState& state, Main& main);

} // namespace sky
