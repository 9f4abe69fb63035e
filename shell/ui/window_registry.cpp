// Single-instance loading and unloading of tool windows; see window_registry.h.
#include "shell/ui/window_registry.h"

namespace sky {

WindowRegistry::WindowRegistry(SharedState& state) : state_(state) {}

void WindowRegistry::Register(ToolWindow id, Factory factory) {
    factories_[static_cast<int>(id)] = std::move(factory);
}

bool WindowRegistry::HasFactory(ToolWindow id) const { return static_cast<bool>(factories_[static_cast<int>(id)]); }

Flag& WindowRegistry::OpenFlag(ToolWindow id) const {
    switch (id) {
    case ToolWindow::About:
        return state_.AboutOpen;
    case ToolWindow::AttackDefenceValues:
        return state_.AttackDefenceValuesOpen;
    case ToolWindow::DefenceSim:
        return state_.DefenceSimOpen;
    case ToolWindow::EconomicSim:
        return state_.EconomicSimOpen;
    case ToolWindow::FreeFighters:
        return state_.FreeFightersOpen;
    case ToolWindow::MineHit:
        return state_.MineHitOpen;
    case ToolWindow::MissionOrderRef:
        return state_.MissionOrderRefOpen;
    case ToolWindow::PlanetList:
        return state_.PlanetListOpen;
    case ToolWindow::PopOp:
        return state_.PopOpOpen;
    case ToolWindow::DefaultDir:
        return state_.DefaultDirOpen;
    case ToolWindow::Projection:
        return state_.ProjectionOpen;
    case ToolWindow::EmpireTable:
        return state_.EmpireTableOpen;
    case ToolWindow::Browser:
        break;
    }
    return state_.BrowserOpen;
}

QWidget* WindowRegistry::Loaded(ToolWindow id) const {
    const QPointer<QWidget>& window = windows_[static_cast<int>(id)];
    // A window that has run its unload steps is gone even while Qt has still to delete it.
    return window != nullptr && IsSet(OpenFlag(id)) ? window.data() : nullptr;
}

QWidget* WindowRegistry::Load(ToolWindow id) {
    if (QWidget* window = Loaded(id)) {
        return window;
    }
    const Factory& factory = factories_[static_cast<int>(id)];
    if (!factory) {
        return nullptr;
    }
    QWidget* window = factory();
    window->setAttribute(Qt::WA_DeleteOnClose);
    windows_[static_cast<int>(id)] = window;
    return window;
}

QWidget* WindowRegistry::Open(ToolWindow id) {
    QWidget* window = Load(id);
    if (window == nullptr) {
        return nullptr;
    }
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

void WindowRegistry::Unload(ToolWindow id) {
    if (QWidget* window = Loaded(id)) {
        window->close();
    }
}

} // namespace sky
