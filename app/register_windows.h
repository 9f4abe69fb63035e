// How each tool window is loaded: the one place that knows every window of the program.
#pragma once

#include "shell/core/shared_state.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_registry.h"

namespace sky {

void RegisterToolWindows(WindowRegistry& windows, SharedState& state, Main& main);

} // namespace sky
