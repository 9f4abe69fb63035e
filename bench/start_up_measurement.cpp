// Timing the main window's start-up against the bare window; see start_up_measurement.h.
#include "bench/start_up_measurement.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <memory>

#include "bench/program_session.h"
#include "bench/sample_statistics.h"

namespace sky::bench {

namespace {

// Times the span from before the session is built until the wait for its window's first frame
// ends. If no frame came, a problem is noted and the time is still returned.
double StartProgram(const BenchFiles& files, FrameWatch& watch, FigureSet& figures) {
    watch.Reset();
    const Clock::time_point start = Clock::now();
    auto session = std::make_unique<ProgramSession>(files.StartDir);
    session->MainWindow().show();
    const bool shown = watch.WaitForFirstFrame(&session->MainWindow());
    // Read before the check and the teardown, so neither counts towards the sample.
    const double ns = NanosecondsSince(start);
    if (!shown) {
        figures.Problems.push_back("the main window showed no frame");
    }
    session.reset();
    // Handles events still pending after the teardown here, so that they do not run inside the
    // next timed start.
    QCoreApplication::processEvents();
    return ns;
}

// Takes the same steps in the same order as StartProgram, so the two times differ only by what is
// built and shown.
double StartBareWindow(const MainWindowShape& shape, FrameWatch& watch, FigureSet& figures) {
    watch.Reset();
    const Clock::time_point start = Clock::now();
    std::unique_ptr<QMainWindow> window(BuildBareWindow(shape));
    window->show();
    const bool shown = watch.WaitForFirstFrame(window.get());
    const double ns = NanosecondsSince(start);
    if (!shown) {
        figures.Problems.push_back("the bare main window showed no frame");
    }
    window.reset();
    QCoreApplication::processEvents();
    return ns;
}

} // namespace

void MeasureStartUp(const BenchFiles& files, const MainWindowShape& shape, FrameWatch& watch, int rounds,
                    FigureSet& figures) {
    constexpr int kWarmUp = 3;
    // Rounds -3 to -1 are the warm-up: both starts run in full, but their times are dropped.
    for (int r = -kWarmUp; r < rounds; ++r) {
        // Turn about, and each first in every other round, so neither gains from the other's leftovers.
        double program = 0;
        double bare = 0;
        // In C++ -3 % 2 is -1, not 0, so negative odd rounds also take the else branch and the
        // turns keep alternating across zero.
        if (r % 2 == 0) {
            program = StartProgram(files, watch, figures);
            bare = StartBareWindow(shape, watch, figures);
        } else {
            bare = StartBareWindow(shape, watch, figures);
            program = StartProgram(files, watch, figures);
        }
        if (r >= 0) {
            figures.Timings["startup.Main"].push_back(program);
            figures.Timings["startup.bare"].push_back(bare);
        }
    }
}

} // namespace sky::bench
