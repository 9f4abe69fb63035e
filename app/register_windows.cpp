// Factories of the tool windows; see register_windows.h.
#include "app/register_windows.h"

#include "shell/ui/about_window.h"
#include "economics/ui/economic_sim_window.h"
#include "economics/ui/planet_list_window.h"
#include "economics/ui/free_fighters_window.h"
#include "economics/ui/pop_op_window.h"
#include "economics/ui/projection/empire_table_window.h"
#include "economics/ui/projection/projection_window.h"
#include "shell/ui/browser_window.h"
#include "shell/ui/default_dir_window.h"
#include "combat/ui/attack_defence_values_window.h"
#include "combat/ui/defence_sim_window.h"
#include "combat/ui/mine_hit_window.h"
#include "reference/ui/mission_order_ref_window.h"

namespace sky {

// Hands the registry one factory per tool window under that window's id. Each lambda builds its
// window when it is called, not during registration, and captures by reference just what the
// constructor needs, so state, windows and main must live as long as the registry may call them.
// The planet list and the projection depend on another window: their factories ask the registry
// for the simulator at the time of the call, so what they are built with follows from what is
// loaded then.
void RegisterToolWindows(WindowRegistry& windows, SharedState& state, Main& main) {
    windows.Register(ToolWindow::About, [&state, &main] { return new About(state, &main); });
    // Economics windows:
    windows.Register(ToolWindow::EconomicSim,
                     [&state, &windows, &main] { return new EconomicSim(state, windows, main); });
    // The planet list is a dialog of the simulator, out of the taskbar.
    windows.Register(ToolWindow::PlanetList, [&state, &windows, &main] {
        // Without a loaded simulator the main window becomes the owner, so the list still has one
        // when it is opened by itself.
        QWidget* owner = windows.Loaded(ToolWindow::EconomicSim);
        return new PlanetList(state, windows, owner != nullptr ? owner : &main);
    });
    // The projection looks ahead from the simulator that opened it and closes with it.
    windows.Register(ToolWindow::Projection, [&state, &windows] {
        // The cast turns the registry's plain QWidget pointer into the simulator's own type. It
        // gives null when nothing is loaded under this id, and the main window does not step in
        // here.
        auto* simulator = qobject_cast<EconomicSim*>(windows.Loaded(ToolWindow::EconomicSim));
        return new Projection(state, simulator, simulator);
    });
    windows.Register(ToolWindow::EmpireTable, [&state, &windows] { return new EmpireTable(state, windows); });
    windows.Register(ToolWindow::PopOp, [&state, &main] { return new PopOp(state, main); });
    windows.Register(ToolWindow::FreeFighters, [&state] { return new FreeFighters(state); });
    windows.Register(ToolWindow::DefaultDir, [&state, &windows] { return new DefaultDir(state, windows); });
    windows.Register(ToolWindow::Browser, [&state, &windows] { return new Browser(state, windows); });
    // Combat windows:
    windows.Register(ToolWindow::AttackDefenceValues, [&state] { return new AttackDefenceValues(state); });
    windows.Register(ToolWindow::DefenceSim, [&state, &main] { return new DefenceSim(state, main); });
    windows.Register(ToolWindow::MineHit, [&state] { return new MineHit(state); });
    // Reference windows:
    windows.Register(ToolWindow::MissionOrderRef, [&state] { return new MissionOrderRef(state); });
}

} // namespace sky
