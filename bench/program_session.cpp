// The program's windows as main sets them up; see program_session.h.
#include "bench/program_session.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

#include "app/register_windows.h"

namespace sky::bench {

const ToolWindowInfo kToolWindows[kToolWindowCount] = {
    {ToolWindow::About, "About", "mnuAbout"},
    {ToolWindow::AttackDefenceValues, "AttackDefenceValues", "mnuSetGrounjdAttackDefenceValues"},
    {ToolWindow::DefenceSim, "DefenceSim", "mnuPlanetaryDefenceSimulator"},
    {ToolWindow::EconomicSim, "EconomicSim", "mnuPlanetarySimulator"},
    {ToolWindow::FreeFighters, "FreeFighters", "mnuFreeFighterProduction"},
    {ToolWindow::MineHit, "MineHit", "mnuMineHitProbabilityCalculator"},
    {ToolWindow::MissionOrderRef, "MissionOrderRef", "mnuMissionOrderReference"},
    {ToolWindow::PlanetList, "PlanetList", nullptr},
    {ToolWindow::PopOp, "PopOp", "mnuOptimizePopulation"},
    {ToolWindow::DefaultDir, "DefaultDir", nullptr},
    {ToolWindow::Projection, "Projection", nullptr},
    {ToolWindow::EmpireTable, "EmpireTable", "mnuEmpireTable"},
    {ToolWindow::Browser, "Browser", nullptr},
};

ProgramSession::ProgramSession(const QString& startDirectory)
    : main_(std::make_unique<Main>(state_, windows_, startDirectory)) {
    RegisterToolWindows(windows_, state_, *main_);
}

ProgramSession::~ProgramSession() {
    main_->close();
    main_.reset();
    DeleteClosedWindows();
}

QWidget* ProgramSession::Open(const ToolWindowInfo& window) {
    if (!windows_.HasFactory(window.Id)) {
        return nullptr;
    }
    if (window.MenuItem != nullptr) {
        if (auto* item = main_->findChild<QAction*>(window.MenuItem)) {
            item->trigger();
            return windows_.Loaded(window.Id);
        }
    }
    return windows_.Open(window.Id);
}

void ProgramSession::Close(ToolWindow id) {
    windows_.Unload(id);
    DeleteClosedWindows();
}

void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace sky::bench
