// Timing the opening of every tool window; see tool_window_measurement.h.
#include "bench/tool_window_measurement.h"

#include <QCoreApplication>

#include "bench/program_session.h"
#include "bench/sample_statistics.h"
#include "economics/core/planet_database.h"
#include "shell/ui/native_text.h"

namespace sky::bench {

void MeasureToolWindows(const BenchFiles& files, FrameWatch& watch, int rounds, FigureSet& figures) {
    ProgramSession session(files.StartDir);
    session.MainWindow().show();
    watch.WaitForFirstFrame(&session.MainWindow());
    if (Status read = ReadPlanetDatabase(session.State(), ToNative(files.Database(500))); !read) {
        figures.Problems.push_back("the 500-planet database could not be read: " + read.Message);
    }

    const std::span<const ToolWindowRow> windows = ToolWindows();
    for (const ToolWindowRow& info : windows) {
        figures.Values["window.registered." + std::string(info.Name)].push_back(
            session.Windows().HasFactory(info.Entry.Id) ? 1 : 0);
    }

    // One opening of each window per round, the first window moving on by one every round.
    constexpr int kWarmUp = 1;
    for (int r = -kWarmUp; r < rounds; ++r) {
        const int count = static_cast<int>(windows.size());
        for (int k = 0; k < count; ++k) {
            const ToolWindowRow& info = windows[(k + r + count) % count];
            if (!session.Windows().HasFactory(info.Entry.Id)) {
                continue;
            }
            // The window it works with is opened first, as the program has it open.
            const ToolWindowRow* owner = info.Opener != nullptr ? &Row(info.Opener) : nullptr;
            if (owner != nullptr) {
                watch.Reset();
                if (QWidget* shown = session.Open(*owner)) {
                    watch.WaitForFirstFrame(shown);
                }
            }
            watch.Reset();
            const double cpuStart = ProcessCpuNanoseconds();
            const Clock::time_point start = Clock::now();
            QWidget* window = session.Open(info);
            // The load steps and show() run inside the menu item; the first frame comes after.
            const double loaded = NanosecondsSince(start);
            const bool painted = window != nullptr && watch.WaitForFirstFrame(window);
            const double ns = NanosecondsSince(start);
            const double cpu = ProcessCpuNanoseconds() - cpuStart;
            if (!painted) {
                figures.Problems.push_back(std::string(info.Name) + " opened without a frame");
            } else if (r >= 0) {
                figures.Timings["open." + std::string(info.Name)].push_back(ns);
                figures.Timings["open_load." + std::string(info.Name)].push_back(loaded);
                figures.Timings["open_cpu." + std::string(info.Name)].push_back(cpu);
            }
            session.Close(info.Entry.Id);
            if (owner != nullptr) {
                session.Close(owner->Entry.Id);
            }
            QCoreApplication::processEvents();
        }
    }
}

} // namespace sky::bench
