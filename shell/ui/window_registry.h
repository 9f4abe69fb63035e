// Every tool window is a single, modeless instance. The registry knows, for each window, how to load it
// (a factory that app/ registers; the shell knows no tool window itself) and which open flag of the shared
// state says that it is loaded. Opening loads the window only when it is not loaded yet, then shows it;
// unloading closes it, which runs its unload steps.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "shell/core/shared_state.h"

namespace sky {

// In the order of the main window's closing sweep; Browser last, since the default directories window
// unloads it itself.
enum class ToolWindow {
    About,
    AttackDefenceValues,
    DefenceSim,
    EconomicSim,
    FreeFighters,
    MineHit,
    MissionOrderRef,
    PlanetList,
    PopOp,
    DefaultDir,
    Projection,
    EmpireTable,
    Browser,
};

inline constexpr int kToolWindowCount = 13;

class WindowRegistry {
public:
    // A factory builds the window, whose constructor runs its load steps (setting its open flag).
    using Factory = std::function<QWidget*()>;

    explicit WindowRegistry(SharedState& state);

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

    // The open flag of the shared state that belongs to the window.
    Flag& OpenFlag(ToolWindow id) const;

private:
    SharedState& state_;
    std::array<Factory, kToolWindowCount> factories_;
    std::array<QPointer<QWidget>, kToolWindowCount> windows_;
};

} // namespace sky
