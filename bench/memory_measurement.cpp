// Measuring resident memory in child processes; see memory_measurement.h.
#include "bench/memory_measurement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QProcess>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "bench/frame_watch.h"
#include "bench/memory_growth.h"
#include "bench/menu_bar_shape.h"
#include "bench/program_session.h"
#include "bench/resident_memory.h"
#include "economics/core/planet_database.h"
#include "shell/ui/native_text.h"

namespace sky::bench {

namespace {

using ChildFigures = std::map<std::string, double>;

// Starts this same executable again with the mode argument and the start directory, waits for it
// to end, and parses its standard output strictly: each non-empty line must be a name, one space
// and a number. A line "memory.bare 52428800" becomes figures["memory.bare"] = 52428800. A failure
// sets `problem` and returns nullopt, and the lines already parsed are dropped with it.
std::optional<ChildFigures> RunChild(const QString& mode, const BenchFiles& files, QString& problem) {
    QProcess child;
    // The child's error output goes straight to the parent's, so the pipe read below carries
    // nothing but figures.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("%1=%2").arg(kMemoryModeArgument, mode), files.StartDir});
    // The limit is 300,000 ms, five minutes. The wait also returns false for a child that never
    // started. Returning after a timeout destroys the QProcess, which kills the child still
    // running.
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        problem = QString("the %1 memory process failed").arg(mode);
        return std::nullopt;
    }
    ChildFigures figures;
    for (const QString& line :
         QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(' ');
        bool ok = false;
        // With more or fewer than two parts `ok` stays false, so a malformed line is refused by
        // the same test as a number that does not parse.
        const double value = parts.size() == 2 ? parts[1].toDouble(&ok) : 0;
        if (!ok) {
            problem = QString("the %1 memory process printed \"%2\"").arg(mode, line);
            return std::nullopt;
        }
        figures[parts[0].toStdString()] = value;
    }
    // A child can exit with 0 and still print nothing; without this test it would pass as a
    // successful run that adds no sample.
    if (figures.empty()) {
        problem = QString("the %1 memory process printed no figure").arg(mode);
        return std::nullopt;
    }
    return figures;
}

// Each successful child adds one sample to every name it printed, so repeated calls build up a
// list per figure. A failed child adds a problem and no sample, so a list can be shorter than the
// number of runs.
void Record(const QString& mode, const BenchFiles& files, FigureSet& figures) {
    QString problem;
    if (std::optional<ChildFigures> child = RunChild(mode, files, problem)) {
        for (const auto& [name, value] : *child) {
            figures.Values[name].push_back(value);
        }
    } else {
        figures.Problems.push_back(problem.toStdString());
    }
}

// The bytes of the backing stores of the shown top-level windows: 4 bytes a device pixel.
void PrintBackingStores() {
    double bytes = 0;
    int windows = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // A widget without a window handle has no native window yet, and so no backing store to
        // count.
        if (window->isVisible() && window->windowHandle() != nullptr) {
            const double ratio = window->devicePixelRatioF();
            // Width and height are in device-independent pixels, so the ratio applies to both: 400
            // by 300 at a ratio of 2 is 4 * 800 * 600 = 1,920,000 bytes.
            bytes += 4.0 * window->width() * ratio * window->height() * ratio;
            ++windows;
        }
    }
    std::printf("memory.backing_stores %.0f\nmemory.windows_shown %d\n", bytes, windows);
}

// Returns 1 when the main window paints no frame or the database cannot be read, and 3 when some
// tool window is missing. In the last case the figures are still printed, but RunChild discards
// the output of any child with a nonzero status.
int ProgramChild(const BenchFiles& files) {
    FrameWatch watch;
    ProgramSession session(files.StartDir);
    session.MainWindow().show();
    if (!watch.WaitForFirstFrame(&session.MainWindow())) {
        return 1;
    }
    // A game is read, so that the planet list holds its 500 planets as in play.
    if (!ReadPlanetDatabase(session.State(), ToNative(files.Database(500)))) {
        return 1;
    }
    int missing = 0;
    for (const ToolWindowRow& info : ToolWindows()) {
        QWidget* window = session.Open(info);
        if (window == nullptr || !watch.WaitForFirstFrame(window)) {
            std::fprintf(stderr, "%s could not be opened\n", info.Name);
            ++missing;
        }
    }
    SettleFor(300);
    std::printf("memory.program %lld\n", static_cast<long long>(ResidentBytes()));
    PrintBackingStores();
    return missing == 0 ? 0 : 3;
}

// Needs the shape file to have been written beforehand, since ReadShape throws without it. The
// unique_ptr takes over the window that BuildBareWindow leaves to its caller.
int BareChild(const BenchFiles& files) {
    FrameWatch watch;
    std::unique_ptr<QMainWindow> window(BuildBareWindow(ReadShape(files.Shape)));
    window->show();
    if (!watch.WaitForFirstFrame(window.get())) {
        return 1;
    }
    SettleFor(300);
    std::printf("memory.bare %lld\n", static_cast<long long>(ResidentBytes()));
    return 0;
}

} // namespace

void MeasureMemory(const BenchFiles& files, int processes, FigureSet& figures) {
    const char* const modes[] = {"program", "bare"};
    for (int i = 0; i < processes; ++i) {
        // Turn about, each kind first in every other pair.
        for (int k = 0; k < 2; ++k) {
            // For i = 0 the order is program, bare; for i = 1 it is bare, program.
            Record(modes[(i + k) % 2], files, figures);
        }
    }
    // The growth runs are long; three of each give a middle one.
    for (int i = 0; i < 3; ++i) {
        Record("window-rounds", files, figures);
        Record("scroll-steps", files, figures);
    }
}

// The mode names must match those MeasureMemory passes to Record. An unknown mode returns 2, which
// the parent reports as a failed process.
int RunMemoryChild(const QString& mode, const QString& root) {
    const BenchFiles files = BenchFilesIn(root);
    if (mode == "bare") {
        return BareChild(files);
    }
    if (mode == "program") {
        return ProgramChild(files);
    }
    if (mode == "window-rounds") {
        return RepeatWindowRounds(files);
    }
    if (mode == "scroll-steps") {
        return RepeatScrollSteps(files);
    }
    return 2;
}

} // namespace sky::bench
