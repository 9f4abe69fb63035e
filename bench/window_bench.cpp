// The window benchmark: drives the program's real windows offscreen and writes every sample, with its
// floor measured in the same run, to a JSON file for the checker.
//
//   skyvellum-window-bench OUT.json [--rounds N] [--only step|startup|windows|list|lookahead|memory]
//
// The program is started in a scratch directory holding PATHS.LST and generated game files, as a player
// would start it in a game's directory. Started with --resident-memory=MODE ROOT it is one of its own
// memory processes instead (see memory_measurement.h).
#include <QApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "bench/bench_files.h"
#include "bench/figure_set.h"
#include "bench/frame_watch.h"
#include "bench/look_ahead_measurement.h"
#include "bench/memory_measurement.h"
#include "bench/menu_bar_shape.h"
#include "bench/planet_list_measurement.h"
#include "bench/program_session.h"
#include "bench/sample_statistics.h"
#include "bench/scroll_step_measurement.h"
#include "bench/start_up_measurement.h"
#include "bench/tool_window_measurement.h"
#include "shell/ui/memory_reuse.h"
#include "shell/ui/program_style.h"
#include "tests/support/scratch_directory.h"

namespace {

using namespace sky::bench;

// The offscreen platform says at every window that it cannot raise it or pass on size hints; those lines
// would bury the benchmark's own. Everything else is passed on.
QtMessageHandler defaultHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support") || message.startsWith("QStandardPaths:")) {
        return;
    }
    defaultHandler(type, context, message);
}

MainWindowShape ProgramShape(const BenchFiles& files, FrameWatch& watch) {
    ProgramSession session(files.StartDir);
    session.MainWindow().show();
    watch.WaitForFirstFrame(&session.MainWindow());
    return ShapeOf(session.MainWindow());
}

void Report(const FigureSet& figures, const std::string& name) {
    const auto found = figures.Timings.find(name);
    if (found != figures.Timings.end() && !found->second.empty()) {
        std::fprintf(stderr, "  %-40s %12.1f us median of %zu\n", name.c_str(),
                     Median(found->second) / 1000.0, found->second.size());
    }
}

} // namespace

int main(int argc, char** argv) {
    // The program's allocation policy, as main sets it.
    sky::ReuseFreedMemory();
    // Window benchmarks run without a display unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    defaultHandler = qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    // The program's own style, as main sets it.
    sky::UseProgramStyle();
    QStringList args = QApplication::arguments();
    args.removeFirst();

    if (!args.isEmpty() && args.front().startsWith(QString(kMemoryModeArgument) + "=")) {
        if (args.size() != 2) {
            return 2;
        }
        QDir::setCurrent(args[1]);
        return RunMemoryChild(args.front().section('=', 1), args[1]);
    }

    int rounds = 200;
    QString only;
    QString out;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--rounds" && i + 1 < args.size()) {
            rounds = args[++i].toInt();
        } else if (args[i] == "--only" && i + 1 < args.size()) {
            only = args[++i];
        } else if (out.isEmpty()) {
            out = args[i];
        } else {
            std::cerr << "usage: skyvellum-window-bench OUT.json [--rounds N] [--only "
                         "step|startup|windows|list|lookahead|memory]\n";
            return 2;
        }
    }
    if (out.isEmpty() || rounds < 5) {
        std::cerr << "usage: skyvellum-window-bench OUT.json [--rounds N] [--only PART], N at least 5\n";
        return 2;
    }
    out = QDir(QDir::currentPath()).absoluteFilePath(out);

    try {
        sky::testing_fixtures::ScratchDirectory scratch("skyvellum-window-bench");
        const BenchFiles files = WriteBenchFiles(QString::fromStdString(scratch.Path().string()));
        // The program reads PATHS.LST and its data files from the directory it was started in.
        QDir::setCurrent(files.StartDir);
        FrameWatch watch;
        FigureSet figures;

        const MainWindowShape shape = ProgramShape(files, watch);
        WriteShape(shape, files.Shape);

        const auto part = [&](const char* name) {
            if (!only.isEmpty() && only != name) {
                return false;
            }
            std::cerr << "window bench: " << name << "\n";
            return true;
        };
        if (part("step")) {
            MeasureScrollStep(files, watch, rounds, figures);
        }
        if (part("startup")) {
            MeasureStartUp(files, shape, watch, rounds / 4, figures);
        }
        if (part("windows")) {
            MeasureToolWindows(files, watch, rounds / 8, figures);
        }
        if (part("list")) {
            MeasurePlanetList(files, watch, rounds / 8, figures);
        }
        if (part("lookahead")) {
            MeasureProjection(files, watch, rounds / 4, figures);
            MeasureEmpireTable(files, watch, 5, figures);
        }
        if (part("memory")) {
            MeasureMemory(files, 5, figures);
        }

        for (const auto& [name, samples] : figures.Timings) {
            Report(figures, name);
        }
        std::ofstream file(out.toStdString());
        file << figures.ToJson().dump(1) << "\n";
        if (!file) {
            std::cerr << "cannot write " << out.toStdString() << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "window bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
