// What the main window knows of one tool window of the program: its open flag, which start-up clears,
// and the menu item that opens it, if any. The program's table of tool windows (app/) hands the main
// window one entry per window.
#pragma once

#include "shell/ui/window_registry.h"

namespace sky {

// The menus of the main window that hold items opening tool windows.
enum class MainMenu { None, Economics, Defence, Help };

struct ToolWindowEntry {
    ToolWindow Id;
    // None for the windows that another window opens.
    MainMenu Menu = MainMenu::None;
    // The item's caption with its access key, and its control name.
    const char* Caption = nullptr;
    const char* ItemName = nullptr;
    // The control name of a separator that stands before the item, or nullptr.
    const char* DividerBefore = nullptr;
};

} // namespace sky
