// Every tool window is a single, modeless instance, known by its open flag in the shared state: the flag
// names the window and says whether it is loaded. The registry knows, for each window, how to load it (a
// factory that app/ registers from its table of tool windows; the shell knows no tool window itself).
// Opening loads the window only when it is not loaded yet, then shows it; unloading closes it, which runs
// its unload steps.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "shell/core/shared_state.h"

namespace sky {

using ToolWindow = Flag SharedState::*;

class WindowRegistry {
public:
    // A factory builds the window, whose constructor runs its load steps (setting its open flag).
    using Factory = std::function<QWidget*()>;

    explicit WindowRegistry(SharedState& state);

    // Registering a window again replaces its factory.
    void Register(ToolWindow id, Factory factory);
    bool HasFactory(ToolWindow id) const;

    // Loads the window if it is not loaded, then shows it, raises it and gives it the keyboard. Returns the
    // window, or nullptr when no factory is registered for it.
    QWidget* Open(ToolWindow id);

    // Loads the window without showing it (for windows that are shown later, and for tests).
    QWidget* Load(ToolWindow id);

    // The loaded window, or nullptr.
    QWidget* Loaded(ToolWindow id) const;

    // Closes the window when it is loaded; its close handling runs its unload steps.
    void Unload(ToolWindow id);

    // Unloads every registered window in the order in which the shared state declares their open flags,
    // which is the order of the main window's closing sweep.
    void UnloadAll();

    // The open flag of the shared state that belongs to the window.
    Flag& OpenFlag(ToolWindow id) const { return state_.*id; }

private:
    struct Entry {
        ToolWindow Id;
        Factory Make;
        QPointer<QWidget> Window;
    };

    Entry* Find(ToolWindow id);
    const Entry* Find(ToolWindow id) const;

    SharedState& state_;
    // Kept in the order of the flags in the shared state.
    std::vector<Entry> entries_;
};

} // namespace sky
