// Repeated use in a fresh process, with the resident memory after the first round and the last; see
// memory_growth.h.
#include "bench/memory_growth.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <cstdio>
#include <vector>

#include "bench/frame_watch.h"
#include "bench/program_session.h"
#include "bench/resident_memory.h"
#include "bench/scroll_step_measurement.h"
#include "economics/core/planet_database.h"
#include "economics/ui/economic_sim_window.h"
#include "shell/ui/native_text.h"

namespace sky::bench {

namespace {

constexpr int kSettleMs = 300;
constexpr int kLargestDatabase = 32767;

void PrintLevel(const char* name, int64_t bytes) {
    std::printf("%s %lld\n", name, static_cast<long long>(bytes));
}

bool OpenToFirstFrame(ProgramSession& session, FrameWatch& watch, const ToolWindowRow& info) {
    watch.Reset();
    QWidget* window = session.Open(info);
    if (window == nullptr || !watch.WaitForFirstFrame(window)) {
        std::fprintf(stderr, "%s could not be opened\n", info.Name);
        return false;
    }
    return true;
}

// One opening and closing of every registered tool window, each over the window it belongs to.
bool OpenAndCloseEveryWindow(ProgramSession& session, FrameWatch& watch) {
    for (const ToolWindowRow& info : ToolWindows()) {
        if (!session.Windows().HasFactory(info.Entry.Id)) {
            continue;
        }
        const ToolWindowRow* owner = info.Opener != nullptr ? &Row(info.Opener) : nullptr;
        if ((owner != nullptr && !OpenToFirstFrame(session, watch, *owner)) ||
            !OpenToFirstFrame(session, watch, info)) {
            return false;
        }
        session.Close(info.Entry.Id);
        if (owner != nullptr) {
            session.Close(owner->Entry.Id);
        }
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace

void SettleFor(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        DeleteClosedWindows();
    }
}

int RepeatWindowRounds(const BenchFiles& files) {
    FrameWatch watch;
    ProgramSession session(files.StartDir);
    session.MainWindow().show();
    if (!watch.WaitForFirstFrame(&session.MainWindow()) ||
        !ReadPlanetDatabase(session.State(), ToNative(files.Database(kLargestDatabase)))) {
        return 1;
    }
    qsizetype windowsAfterFirst = 0;
    for (int round = 0; round < kWindowRounds; ++round) {
        if (!OpenAndCloseEveryWindow(session, watch)) {
            return 1;
        }
        if (round == 0) {
            SettleFor(kSettleMs);
            windowsAfterFirst = QApplication::topLevelWidgets().size();
            PrintLevel("memory.window_rounds.first", ResidentBytes());
        }
    }
    SettleFor(kSettleMs);
    PrintLevel("memory.window_rounds.end", ResidentBytes());
    // A closed window that stays behind is a leak whatever the page count says.
    if (QApplication::topLevelWidgets().size() != windowsAfterFirst) {
        std::fprintf(stderr, "%lld windows after the first round, %lld after the last\n",
                     static_cast<long long>(windowsAfterFirst),
                     static_cast<long long>(QApplication::topLevelWidgets().size()));
        return 3;
    }
    return 0;
}

int RepeatScrollSteps(const BenchFiles& files) {
    FrameWatch watch;
    ProgramSession session(files.StartDir);
    session.MainWindow().show();
    if (!watch.WaitForFirstFrame(&session.MainWindow()) ||
        !ReadPlanetDatabase(session.State(), ToNative(files.Database(kLargestDatabase)))) {
        return 1;
    }
    auto* sim = qobject_cast<EconomicSim*>(session.Open(Row(&SharedState::EconomicSimOpen)));
    if (sim == nullptr || !watch.WaitForFirstFrame(sim)) {
        return 1;
    }
    session.State().SelectedPlanet = RichestPlanet(session.State());
    sim->SetPlanetData();
    // Every bar the player can step, each stepped up and then down in turn, so the values wander over
    // the whole window's texts rather than repeating one.
    std::vector<QScrollBar*> bars;
    for (QScrollBar* bar : sim->findChildren<QScrollBar*>()) {
        if (bar->objectName().startsWith("vsb") && bar->isEnabled() && bar->isVisible()) {
            bars.push_back(bar);
        }
    }
    if (bars.empty()) {
        return 1;
    }
    for (int step = 0; step < kScrollSteps; ++step) {
        QScrollBar* bar = bars[static_cast<size_t>(step / 2) % bars.size()];
        bar->triggerAction(step % 2 == 0 ? QAbstractSlider::SliderSingleStepAdd
                                         : QAbstractSlider::SliderSingleStepSub);
        // The step's repaint, as the player sees it before the next.
        QCoreApplication::processEvents();
        if (step + 1 == kScrollStepsARound) {
            SettleFor(kSettleMs);
            PrintLevel("memory.scroll_steps.first", ResidentBytes());
        }
    }
    SettleFor(kSettleMs);
    PrintLevel("memory.scroll_steps.end", ResidentBytes());
    return 0;
}

} // namespace sky::bench
