// Factories of the tool windows; see register_windows.h.
#include "app/register_windows.h"

#include "shell/ui/about_window.h"
#include "reference/ui/mission_order_ref_window.h"

namespace sky {

void RegisterToolWindows(WindowRegistry& windows, SharedState& state, Main& main) {
    windows.Register(ToolWindow::About, [&state, &main] { return new About(state, &main); });
    // Economics windows:
    // Combat windows:
    // Reference windows:
    windows.Register(ToolWindow::MissionOrderRef, [&state] { return new MissionOrderRef(state); });
}

} // namespace sky
