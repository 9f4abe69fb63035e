// The checker of make bench: reads the cores' Google Benchmark results and the window benchmark's figures,
// computes each target as a ratio of two figures of the same run (for the windows' opening, against a
// share of one 60 Hz frame; for memory, the growth over the level after the first round), prints the
// table and ends with "targets: N of M met". Exits 1 when any target is missed, any figure is missing or
// a file cannot be read (the table is printed all the same, with what could be read), 2 on a wrong
// command line.
//
//   skyvellum-bench-check CORE.json WINDOWS.json
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

// The tool windows of the program: the window benchmark writes a registration figure for every window of
// the program's table, named after it.
std::vector<std::string> ToolWindows(const json& windows) {
    const std::string prefix = "window.registered.";
    std::vector<std::string> names;
    const json values = windows.value("values", json::object());
    for (const auto& [key, value] : values.items()) {
        if (key.rfind(prefix, 0) == 0) {
            names.push_back(key.substr(prefix.size()));
        }
    }
    return names;
}

// The projection window is opened and timed like the others, but its target is its own (the redraw that
// follows a step of the simulator, below): Qt Charts lays out and paints its four charts on the first
// frame, which alone takes longer than one frame. Its opening is shown for reference.
constexpr const char* kChartWindow = "Projection";

// Medians in nanoseconds of the Google Benchmark runs, by run name ("BM_ReadPlanetDatabase/500").
std::optional<double> CoreMedian(const json& core, const std::string& run) {
    for (const json& b : core.value("benchmarks", json::array())) {
        if (b.value("run_name", "") == run && b.value("aggregate_name", "") == "median") {
            const std::string unit = b.value("time_unit", "ns");
            const double scale = unit == "ns" ? 1.0 : unit == "us" ? 1e3 : unit == "ms" ? 1e6 : 1e9;
            return b.at("real_time").get<double>() * scale;
        }
    }
    return std::nullopt;
}

// A counter of a core benchmark (its median when the run was repeated), by run name and counter name.
std::optional<double> CoreCounter(const json& core, const std::string& run, const std::string& counter) {
    std::optional<double> single;
    for (const json& b : core.value("benchmarks", json::array())) {
        if (b.value("run_name", "") != run || !b.contains(counter)) {
            continue;
        }
        if (b.value("aggregate_name", "") == "median") {
            return b.at(counter).get<double>();
        }
        single = b.at(counter).get<double>();
    }
    return single;
}

std::optional<double> Difference(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) {
        return std::nullopt;
    }
    return *a - *b;
}

std::optional<double> WindowMedian(const json& windows, const char* group, const std::string& name) {
    const json& figures = windows.value(group, json::object());
    if (!figures.contains(name) || !figures[name].contains("median")) {
        return std::nullopt;
    }
    return figures[name]["median"].get<double>();
}

enum class Unit { Time, Bytes };

// How a figure is held against what it is compared with.
enum class Check {
    Ratio,  // figure / compared at most the limit
    Growth, // figure - compared at most the limit, in the figure's unit
};

struct Row {
    std::string Target;
    std::optional<double> Figure;
    std::optional<double> Compared;
    double Limit;
    Unit Kind = Unit::Time;
    Check Held = Check::Ratio;
};

constexpr double kMegabyte = 1024.0 * 1024.0;
// One frame at 60 Hz, in nanoseconds, as the targets round it: 16 ms.
constexpr double kFrame = 16e6;

std::string Amount(std::optional<double> value, Unit kind) {
    if (!value) {
        return "missing";
    }
    char text[64];
    if (kind == Unit::Bytes) {
        std::snprintf(text, sizeof text, "%.1f MB", *value / kMegabyte);
    } else if (*value >= 1e6) {
        std::snprintf(text, sizeof text, "%.2f ms", *value / 1e6);
    } else {
        std::snprintf(text, sizeof text, "%.1f us", *value / 1e3);
    }
    return text;
}

// Samples of a value the window benchmark recorded, one per process, in the order they ran.
std::vector<double> ValueSamples(const json& windows, const std::string& name) {
    const json& figures = windows.value("values", json::object());
    if (!figures.contains(name) || !figures[name].contains("samples")) {
        return {};
    }
    return figures[name]["samples"].get<std::vector<double>>();
}

// The resident memory after the first round and after the last, of the process whose growth is the
// median of the processes that ran the rounds of `name`.
std::pair<std::optional<double>, std::optional<double>> MedianGrowth(const json& windows,
                                                                     const std::string& name) {
    const std::vector<double> first = ValueSamples(windows, "memory." + name + ".first");
    const std::vector<double> end = ValueSamples(windows, "memory." + name + ".end");
    if (first.empty() || first.size() != end.size()) {
        return {};
    }
    std::vector<size_t> order(first.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return end[a] - first[a] < end[b] - first[b]; });
    const size_t middle = order[order.size() / 2];
    return {end[middle], first[middle]};
}

// The machine the figures came from, for the README beside them: the processor, the cores and how busy
// the machine was (the load average as the run ends).
std::string MachineLine() {
    std::string model = "unknown processor";
    int cores = 0;
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.rfind("model name", 0) == 0) {
            ++cores;
            model = line.substr(line.find(':') + 2);
        }
    }
    std::string load = "?";
    std::ifstream loadavg("/proc/loadavg");
    loadavg >> load;
    return model + ", " + std::to_string(cores) + " cores, load average " + load + " as the run ended";
}

json ReadJson(const char* path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error(std::string("cannot read ") + path);
    }
    return json::parse(in);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: skyvellum-bench-check CORE.json WINDOWS.json\n";
        return 2;
    }
    std::set<std::string> problems;
    json core = json::object();
    json windows = json::object();
    try {
        core = ReadJson(argv[1]);
    } catch (const std::exception& e) {
        problems.insert(e.what());
    }
    try {
        windows = ReadJson(argv[2]);
    } catch (const std::exception& e) {
        problems.insert(e.what());
    }
    const auto timing = [&](const std::string& name) { return WindowMedian(windows, "timings_ns", name); };

    std::vector<Row> rows;
    rows.push_back({"vsbMines step <= 1.5 x setText of its texts", timing("step.vsbMines"),
                    timing("step.floor_setText"), 1.5});
    for (const char* count : {"500", "5000", "32767"}) {
        rows.push_back({std::string("ReadPlanetDatabase ") + count + " + PLANET.NM <= 2 x one read",
                        CoreMedian(core, std::string("BM_ReadPlanetDatabase/") + count),
                        CoreMedian(core, std::string("BM_ReadDatabaseBytes/") + count), 2.0});
    }
    rows.push_back({"economics stream object <= 5 x model with texts",
                    CoreMedian(core, "BM_StreamEconomicsObject/iterations:20/manual_time"),
                    CoreMedian(core, "BM_CalculateEconomicsWithTexts"), 5.0});
    rows.push_back({"project 32,767 x 100 turns jsonl <= 3 x engine",
                    CoreMedian(core, "BM_ProjectJsonLines/32767/100/iterations:1/repeats:5"),
                    CoreMedian(core, "BM_ProjectionEngine/32767/100/iterations:1/repeats:5"), 3.0});
    const auto projectMemory = [&](const char* planetsAndTurns) {
        return CoreCounter(core,
                           std::string("BM_ProjectMemory/") + planetsAndTurns + "/iterations:1/repeats:3",
                           "max_rss_bytes");
    };
    const auto databaseBytes = [&](const char* planets) {
        return CoreCounter(core, std::string("BM_DatabaseFileBytes/") + planets + "/iterations:1/repeats:1",
                           "file_bytes");
    };
    rows.push_back({"project memory, 100 turns <= 1.1 x 1 turn", projectMemory("32767/100"),
                    projectMemory("32767/1"), 1.1, Unit::Bytes});
    rows.push_back({"project memory growth 500->32,767 <= 2 x file's",
                    Difference(projectMemory("32767/100"), projectMemory("500/100")),
                    Difference(databaseBytes("32767"), databaseBytes("500")), 2.0, Unit::Bytes});
    rows.push_back(
        {"PlanetList 32,767 names open and paint <= 16 ms", timing("planet_list.32767"), kFrame, 1.0});
    rows.push_back({"PlanetList 32,767 names <= 2 x 3,277 names", timing("planet_list.32767"),
                    timing("planet_list.3277"), 2.0});
    rows.push_back(
        {"Main start-up <= 1.2 x bare QMainWindow", timing("startup.Main"), timing("startup.bare"), 1.2});
    // Half a frame at 60 Hz, as a figure of the same shape: the opening against 8 ms.
    const std::vector<std::string> toolWindows = ToolWindows(windows);
    for (const std::string& window : toolWindows) {
        if (window != kChartWindow) {
            rows.push_back({window + " opens and paints <= 8 ms", timing("open." + window), kFrame / 2, 1.0});
        }
    }
    if (toolWindows.empty()) {
        rows.push_back({"every tool window opens and paints <= 8 ms", std::nullopt, kFrame / 2, 1.0});
    }
    rows.push_back(
        {"Projection of 50 turns follows a step <= 16 ms", timing("projection.redraw_50"), kFrame, 1.0});
    rows.push_back({"EmpireTable 32,767 planets opens <= 3 x engine", timing("empire.open_32767"),
                    timing("empire.engine_32767"), 3.0});
    rows.push_back({"EmpireTable 32,767 rows sorts <= 100 ms", timing("empire.sort_32767"), 100e6, 1.0});
    const auto [roundsEnd, roundsFirst] = MedianGrowth(windows, "window_rounds");
    rows.push_back({"memory, 200 rounds of every window <= first + 1 MB", roundsEnd, roundsFirst, kMegabyte,
                    Unit::Bytes, Check::Growth});
    const auto [stepsEnd, stepsFirst] = MedianGrowth(windows, "scroll_steps");
    rows.push_back({"memory, 10,000 scroll steps <= first 100 + 1 MB", stepsEnd, stepsFirst, kMegabyte,
                    Unit::Bytes, Check::Growth});

    int met = 0;
    std::printf("%-52s %12s %12s %9s %8s  %s\n", "target", "figure", "compared", "ratio", "limit", "");
    for (const Row& row : rows) {
        const bool measured = row.Figure && row.Compared && (row.Held == Check::Growth || *row.Compared > 0);
        char heldText[32] = "-";
        char limitText[32];
        bool ok = false;
        if (row.Held == Check::Growth) {
            const double growth = measured ? *row.Figure - *row.Compared : 0;
            ok = measured && growth <= row.Limit;
            if (measured) {
                std::snprintf(heldText, sizeof heldText, "%+.2f MB", growth / kMegabyte);
            }
            std::snprintf(limitText, sizeof limitText, "+%.1f MB", row.Limit / kMegabyte);
        } else {
            const double ratio = measured ? *row.Figure / *row.Compared : 0;
            ok = measured && ratio <= row.Limit;
            if (measured) {
                std::snprintf(heldText, sizeof heldText, "%.2f", ratio);
            }
            std::snprintf(limitText, sizeof limitText, "%.2f", row.Limit);
        }
        met += ok ? 1 : 0;
        std::printf("%-52s %12s %12s %9s %8s  %s\n", row.Target.c_str(), Amount(row.Figure, row.Kind).c_str(),
                    Amount(row.Compared, row.Kind).c_str(), heldText, limitText, ok ? "met" : "MISSED");
    }

    // Figures shown for reference; no target of their own.
    std::printf("\nfor reference: CalculateEconomics with texts %s, CalculateDefence with texts %s (Google "
                "Benchmark medians); the model and its texts between two steps of vsbMines %s\n",
                Amount(CoreMedian(core, "BM_CalculateEconomicsWithTexts"), Unit::Time).c_str(),
                Amount(CoreMedian(core, "BM_CalculateDefenceWithTexts"), Unit::Time).c_str(),
                Amount(timing("step.core_CalculateEconomics"), Unit::Time).c_str());
    const auto value = [&](const std::string& name) { return WindowMedian(windows, "values", name); };
    const std::optional<double> program = value("memory.program");
    const std::optional<double> bare = value("memory.bare");
    const std::optional<double> stores = value("memory.backing_stores");
    if (program && bare && stores) {
        std::printf(
            "memory with every window open %s: the bare window %s, the backing stores of the %.0f windows "
            "shown %s, and the program's own %s\n",
            Amount(program, Unit::Bytes).c_str(), Amount(bare, Unit::Bytes).c_str(),
            value("memory.windows_shown").value_or(0), Amount(stores, Unit::Bytes).c_str(),
            Amount(*program - *bare - *stores, Unit::Bytes).c_str());
    } else {
        problems.insert("the memory floor was not measured");
    }
    for (const std::string& window : toolWindows) {
        const std::optional<double> open = timing("open." + window);
        if (open && *open > kFrame / 2) {
            std::printf("%s: load steps %s, CPU time of the whole opening %s\n", window.c_str(),
                        Amount(timing("open_load." + window), Unit::Time).c_str(),
                        Amount(timing("open_cpu." + window), Unit::Time).c_str());
        }
    }
    std::printf("%s opens and paints in %s (load steps %s)\n", kChartWindow,
                Amount(timing(std::string("open.") + kChartWindow), Unit::Time).c_str(),
                Amount(timing(std::string("open_load.") + kChartWindow), Unit::Time).c_str());
    std::printf("machine: %s\n", MachineLine().c_str());
    for (const json& p : windows.value("problems", json::array())) {
        problems.insert(p.get<std::string>());
    }
    for (const std::string& p : problems) {
        std::printf("problem: %s\n", p.c_str());
    }
    std::printf("targets: %d of %zu met\n", met, rows.size());
    return met == static_cast<int>(rows.size()) && problems.empty() ? 0 : 1;
}
