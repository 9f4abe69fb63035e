// The table of tool windows; see tool_windows.h.
#include "app/tool_windows.h"

#include "combat/ui/attack_defence_values_window.h"
#include "combat/ui/defence_sim_window.h"
#include "combat/ui/mine_hit_window.h"
#include "economics/ui/economic_sim_window.h"
#include "economics/ui/free_fighters_window.h"
#include "economics/ui/planet_list_window.h"
#include "economics/ui/pop_op_window.h"
#include "economics/ui/projection/empire_table_window.h"
#include "economics/ui/projection/projection_window.h"
#include "reference/ui/mission_order_ref_window.h"
#include "shell/ui/about_window.h"
#include "shell/ui/browser_window.h"
#include "shell/ui/default_dir_window.h"

namespace sky {

namespace {

using C = const ToolWindowContext&;

// Each row joins a window's name, its menu entry, the window that must be open first and the
// function that builds it; the registry's factories and the main window's entries are both drawn
// from these rows, so a new window needs just a new row. The id is a pointer to the window's open
// flag in SharedState and must differ from row to row. Rows that give an id alone have no menu
// item. The builders capture nothing, which lets them be stored as plain function pointers; all
// they need comes through the context.
const ToolWindowRow kToolWindows[] = {
    // Economics menu:
    {"PopOp",
     {&SharedState::PopOpOpen, MainMenu::Economics, "&Optimize Population", "mnuOptimizePopulation"},
     nullptr,
     [](C c) -> QWidget* { return new PopOp(c.State, c.MainWindow); }},
    {"EconomicSim",
     {&SharedState::EconomicSimOpen, MainMenu::Economics, "&Planetary Economic Simulator",
      "mnuPlanetarySimulator"},
     nullptr,
     [](C c) -> QWidget* { return new EconomicSim(c.State, c.Windows, c.MainWindow); }},
    {"FreeFighters",
     {&SharedState::FreeFightersOpen, MainMenu::Economics, "&Free Fighter Production",
      "mnuFreeFighterProduction"},
     nullptr,
     [](C c) -> QWidget* { return new FreeFighters(c.State); }},
    {"EmpireTable",
     {&SharedState::EmpireTableOpen, MainMenu::Economics, "&Empire Table", "mnuEmpireTable", "mnuDivider4"},
     nullptr,
     [](C c) -> QWidget* { return new EmpireTable(c.State, c.Windows); }},
    // Defence menu:
    {"AttackDefenceValues",
     {&SharedState::AttackDefenceValuesOpen, MainMenu::Defence, "&Set Ground Attack/Defence Values",
      "mnuSetGrounjdAttackDefenceValues"},
     nullptr,
     [](C c) -> QWidget* { return new AttackDefenceValues(c.State); }},
    {"DefenceSim",
     {&SharedState::DefenceSimOpen, MainMenu::Defence, "&Planetary Defence Simulator",
      "mnuPlanetaryDefenceSimulator"},
     nullptr,
     [](C c) -> QWidget* { return new DefenceSim(c.State, c.MainWindow); }},
    {"MineHit",
     {&SharedState::MineHitOpen, MainMenu::Defence, "&Mine Hit Probability Calculator",
      "mnuMineHitProbabilityCalculator"},
     nullptr,
     [](C c) -> QWidget* { return new MineHit(c.State); }},
    // Help menu, after Index:
    {"MissionOrderRef",
     {&SharedState::MissionOrderRefOpen, MainMenu::Help, "&Mission Order Reference",
      "mnuMissionOrderReference", "mnuDivider2"},
     nullptr,
     [](C c) -> QWidget* { return new MissionOrderRef(c.State); }},
    {"About",
     {&SharedState::AboutOpen, MainMenu::Help, "About Skyvellum", "mnuAbout", "mnuDivider3"},
     nullptr,
     [](C c) -> QWidget* { return new About(c.State, &c.MainWindow); }},
    // Opened by other windows:
    {"PlanetList",
     {&SharedState::PlanetListOpen},
     &SharedState::EconomicSimOpen,
     // A dialog of the simulator, out of the taskbar.
     [](C c) -> QWidget* {
         // Asked for at each call, because the simulator may have been opened or closed since
         // registration. If it is not loaded, the main window owns the list instead.
         QWidget* owner = c.Windows.Loaded(&SharedState::EconomicSimOpen);
         return new PlanetList(c.State, c.Windows, owner != nullptr ? owner : &c.MainWindow);
     }},
    {"Projection",
     {&SharedState::ProjectionOpen},
     &SharedState::EconomicSimOpen,
     // It looks ahead from the simulator that opened it and closes with it.
     [](C c) -> QWidget* {
         // Null when no simulator is loaded, since qobject_cast passes a null pointer through;
         // opening the row's Opener first is what makes a simulator available here.
         auto* simulator = qobject_cast<EconomicSim*>(c.Windows.Loaded(&SharedState::EconomicSimOpen));
         return new Projection(c.State, simulator, simulator);
     }},
    {"DefaultDir",
     {&SharedState::DefaultDirOpen},
     nullptr,
     [](C c) -> QWidget* { return new DefaultDir(c.State, c.Windows); }},
    {"Browser",
     {&SharedState::BrowserOpen},
     &SharedState::DefaultDirOpen,
     [](C c) -> QWidget* { return new Browser(c.State, c.Windows); }},
};

} // namespace

// A view of the static table, not a copy: it stays valid for the whole run, and its rows can't be
// changed through it.
std::span<const ToolWindowRow> ToolWindows() {
    return kToolWindows;
}

// Copies the menu part of each row in table order, leaving out the builders and openers. It needs
// no registry or main window, so main can call it while the main window is still being
// constructed.
std::vector<ToolWindowEntry> ToolWindowEntries() {
    std::vector<ToolWindowEntry> entries;
    for (const ToolWindowRow& row : kToolWindows) {
        entries.push_back(row.Entry);
    }
    return entries;
}

void RegisterToolWindows(WindowRegistry& windows, SharedState& state, Main& main) {
    for (const ToolWindowRow& row : kToolWindows) {
        // The builder's pointer is copied into the lambda, while state, windows and main are held
        // by reference and must outlive the registry's use of the factory.
        windows.Register(row.Entry.Id, [&state, &windows, &main, make = row.Make] {
            // The context is a temporary that ends when the builder returns, so a builder may pass
            // on the objects it refers to but must not keep the context itself.
            return make(ToolWindowContext{state, windows, main});
        });
    }
}

} // namespace sky
