// Google Benchmark figures of skyvellum-calc, each beside the floor it is held to: a stream object of
// `economics` read, answered and written against the model with its texts alone (BM_CalculateEconomics
// WithTexts); `project --format jsonl` of the largest database 100 turns ahead against the projection
// engine alone on the same database; and the peak memory of the program itself as the database and the
// number of turns grow. The stream and the projection write into a stream that discards what it is given,
// so that the figures are the program's work and not the terminal's.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "bench/game_files.h"
#include "cli/project_command.h"
#include "cli/stream_runner.h"
#include "cli/subcommand.h"
#include "economics/core/database_projection.h"
#include "economics/core/economic_model.h"
#include "economics/core/planet_database.h"
#include "tests/support/scratch_directory.h"

namespace {

using namespace sky;

class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The files are written once, for the first benchmark that needs them.
struct ProjectionFiles {
    testing_fixtures::ScratchDirectory directory{"skyvellum-command-line-bench"};
    std::map<int, std::string> databases;
    std::string names;

    ProjectionFiles() {
        for (int count : {500, 32767}) {
            databases[count] = directory / ("Pdata" + std::to_string(count) + ".dat");
            bench::WritePlanetDatabase(databases[count], count, static_cast<uint32_t>(count));
        }
        names = directory / kPlanetNamesFile;
        bench::WritePlanetNames(names, 7);
    }
};

const ProjectionFiles& Files() {
    static const ProjectionFiles files;
    return files;
}

constexpr int kStreamObjects = 1000;

// Objects as a script sends them: a planet of a few fields each, every one different.
std::string EconomicsObjects() {
    std::mt19937 random(16);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string text;
    for (int i = 0; i < kStreamObjects; ++i) {
        text += "{\"Mines\":" + std::to_string(pick(0, 450)) +
                ",\"Factories\":" + std::to_string(pick(0, 350)) +
                ",\"ColonistPopulation\":" + std::to_string(pick(0, 2000000)) +
                ",\"Temperature\":" + std::to_string(pick(0, 100)) +
                ",\"ColonistTax\":" + std::to_string(pick(0, 30)) +
                ",\"NativeRace\":" + std::to_string(pick(0, 9)) +
                ",\"NativeGovernment\":" + std::to_string(pick(1, 9)) +
                ",\"NativePopulation\":" + std::to_string(pick(0, 5000000)) +
                ",\"NativeTax\":" + std::to_string(pick(0, 30)) + "}\n";
    }
    return text;
}

// The figure is the time of one object: the stream of a thousand is timed and divided.
void BM_StreamEconomicsObject(benchmark::State& run) {
    const std::string objects = EconomicsObjects();
    const cli::StreamSubcommand economics = cli::EconomicsSubcommands().front();
    Discard discard;
    std::ostream out(&discard);
    std::ostringstream errors;
    for (auto _ : run) {
        std::istringstream in(objects);
        const auto start = std::chrono::steady_clock::now();
        const int status = cli::RunStream(economics, kEnglishFormat, in, out, errors);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (status != cli::kExitOk) {
            run.SkipWithError(errors.str().c_str());
            break;
        }
        run.SetIterationTime(took.count() / kStreamObjects);
    }
}
BENCHMARK(BM_StreamEconomicsObject)->UseManualTime()->Iterations(20);

// The whole command in the program's own function, files read included.
void BM_ProjectJsonLines(benchmark::State& run) {
    cli::ProjectOptions options;
    options.Database = Files().databases.at(static_cast<int>(run.range(0)));
    options.Names = Files().names;
    options.Turns = static_cast<int32_t>(run.range(1));
    options.Format = cli::RowFormat::JsonLines;
    Discard discard;
    std::ostream out(&discard);
    std::ostringstream errors;
    for (auto _ : run) {
        if (cli::RunProject(options, out, errors) != cli::kExitOk) {
            run.SkipWithError(errors.str().c_str());
            break;
        }
    }
}
BENCHMARK(BM_ProjectJsonLines)
    ->Args({32767, 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

// The floor: the same database read, every planet chosen and carried the same turns, each row looked at.
void BM_ProjectionEngine(benchmark::State& run) {
    const ProjectionFiles& files = Files();
    const int32_t turns = static_cast<int32_t>(run.range(1));
    for (auto _ : run) {
        PlanetTable planets;
        PlanetNameTable names;
        if (!ReadPlanetDatabaseFile(files.databases.at(static_cast<int>(run.range(0))), planets) ||
            !ReadPlanetNamesFile(files.names, names)) {
            run.SkipWithError("the generated files cannot be read");
            break;
        }
        EconomicState host;
        FillNameTables(host);
        InitializeValues(host, 0);
        ProjectDatabase(host, planets, names, turns, [](size_t, const PlanetProjection& p) {
            benchmark::DoNotOptimize(p.Row().TotalIncome);
        });
    }
}
BENCHMARK(BM_ProjectionEngine)
    ->Args({32767, 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

// The program's peak resident memory for one run of project, JSON lines to /dev/null, as the counter
// max_rss_bytes.
void BM_ProjectMemory(benchmark::State& run) {
    const std::string database = Files().databases.at(static_cast<int>(run.range(0)));
    const std::string turns = std::to_string(run.range(1));
    double peak = 0;
    for (auto _ : run) {
        const pid_t child = fork();
        if (child == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            execl(SKYVELLUM_CALC, SKYVELLUM_CALC, "project", database.c_str(), "--names",
                  Files().names.c_str(), "--turns", turns.c_str(), "--format", "jsonl",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            run.SkipWithError("skyvellum-calc project did not run to its end");
            break;
        }
        peak = static_cast<double>(usage.ru_maxrss) * 1024.0;
    }
    run.counters["max_rss_bytes"] = peak;
}
BENCHMARK(BM_ProjectMemory)
    ->Args({500, 100})
    ->Args({32767, 1})
    ->Args({32767, 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// The size of the generated database file, for the memory target: the records the program must hold.
void BM_DatabaseFileBytes(benchmark::State& run) {
    const auto bytes = std::filesystem::file_size(Files().databases.at(static_cast<int>(run.range(0))));
    for (auto _ : run) {
        benchmark::DoNotOptimize(bytes);
    }
    run.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DatabaseFileBytes)->Arg(500)->Arg(32767)->Iterations(1)->Repetitions(1);

} // namespace
