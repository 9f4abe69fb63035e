// Measuring resident memory in child processes; see memory_measurement.h.
#include "bench/memory_measurement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <cstdio>
#include <memory>

#include "bench/frame_watch.h"
#include "bench/menu_bar_shape.h"
#include "bench/program_session.h"
#include "bench/resident_memory.h"
#include "economics/core/planet_database.h"
#include "shell/ui/native_text.h"

namespace sky::bench {

namespace {

// Lets late layouts, repaints and deletions finish before the pages are counted.
void SettleFor(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

std::optional<double> ChildFigure(const QString& mode, const BenchFiles& files, QString& problem) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("%1=%2").arg(kMemoryModeArgument, mode), files.StartDir});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        problem = QString("the %1 memory process failed").arg(mode);
        return std::nullopt;
    }
    bool ok = false;
    const double bytes = QString::fromUtf8(child.readAllStandardOutput()).trimmed().toDouble(&ok);
    if (!ok) {
        problem = QString("the %1 memory process printed no figure").arg(mode);
        return std::nullopt;
    }
    return bytes;
}

} // namespace

void MeasureMemory(const BenchFiles& files, int processes, FigureSet& figures) {
    const char* const modes[] = {"program", "bare"};
    for (int i = 0; i < processes; ++i) {
        // Turn about, each kind first in every other pair.
        for (int k = 0; k < 2; ++k) {
            const char* mode = modes[(i + k) % 2];
            QString problem;
            if (std::optional<double> bytes = ChildFigure(mode, files, problem)) {
                figures.Values["memory." + std::string(mode)].push_back(*bytes);
            } else {
                figures.Problems.push_back(problem.toStdString());
            }
        }
    }
}

int RunMemoryChild(const QString& mode, const QString& root) {
    const BenchFiles files = BenchFilesIn(root);
    FrameWatch watch;
    if (mode == "bare") {
        std::unique_ptr<QMainWindow> window(BuildBareWindow(ReadShape(files.Shape)));
        window->show();
        if (!watch.WaitForFirstFrame(window.get())) {
            return 1;
        }
        SettleFor(300);
        std::printf("%lld\n", static_cast<long long>(ResidentBytes()));
        return 0;
    }
    if (mode != "program") {
        return 2;
    }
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
    std::printf("%lld\n", static_cast<long long>(ResidentBytes()));
    return missing == 0 ? 0 : 3;
}

} // namespace sky::bench
