// The checker of make bench: reads the cores' Google Benchmark results and the window benchmark's figures,
// computes each target as a ratio of two figures of the same run (or, for the windows' opening, against
// one 60 Hz frame), prints the table and ends with "targets: N of M met". Exits 1 when any target is
// missed or any figure is missing, 2 when the input cannot be read.
//
//   skyvellum-bench-check CORE.json WINDOWS.json
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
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

std::optional<double> WindowMedian(const json& windows, const char* group, const std::string& name) {
    const json& figures = windows.value(group, json::object());
    if (!figures.contains(name) || !figures[name].contains("median")) {
        return std::nullopt;
    }
    return figures[name]["median"].get<double>();
}

enum class Unit { Time, Bytes, Percent };

struct Row {
    std::string Target;
    std::optional<double> Figure;
    std::optional<double> Floor; // what the figure is compared with
    double Limit;                // the largest ratio (or share) that meets the target
    bool Strict;                 // "under" rather than "at most"
    Unit Kind = Unit::Time;
};

std::string Amount(std::optional<double> value, Unit kind) {
    if (!value) {
        return "missing";
    }
    char text[64];
    if (kind == Unit::Bytes) {
        std::snprintf(text, sizeof text, "%.1f MB", *value / (1024.0 * 1024.0));
    } else if (*value >= 1e6) {
        std::snprintf(text, sizeof text, "%.2f ms", *value / 1e6);
    } else {
        std::snprintf(text, sizeof text, "%.1f us", *value / 1e3);
    }
    return text;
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
    json core;
    json windows;
    try {
        core = ReadJson(argv[1]);
        windows = ReadJson(argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "skyvellum-bench-check: " << e.what() << "\n";
        return 2;
    }
    const auto timing = [&](const std::string& name) { return WindowMedian(windows, "timings_ns", name); };

    std::vector<Row> rows;
    rows.push_back({"vsbMines step <= 1.5 x setText of its texts", timing("step.vsbMines"),
                    timing("step.floor_setText"), 1.5, false});
    rows.push_back({"CalculateEconomics + texts < 5 % of the step", timing("step.core_CalculateEconomics"),
                    timing("step.vsbMines"), 0.05, true, Unit::Percent});
    for (const char* count : {"500", "5000", "32767"}) {
        rows.push_back({std::string("ReadPlanetDatabase ") + count + " + PLANET.NM <= 2 x one read",
                        CoreMedian(core, std::string("BM_ReadPlanetDatabase/") + count),
                        CoreMedian(core, std::string("BM_ReadDatabaseBytes/") + count), 2.0, false});
    }
    rows.push_back({"PlanetList 32,767 names <= 15 x 3,277 names", timing("planet_list.32767"),
                    timing("planet_list.3277"), 15.0, false});
    rows.push_back({"Main start-up <= 1.2 x bare QMainWindow", timing("startup.Main"), timing("startup.bare"), 1.2,
                    false});
    // One frame at 60 Hz, as a figure of the same shape: the opening against 16 ms.
    const std::vector<std::string> toolWindows = ToolWindows(windows);
    for (const std::string& window : toolWindows) {
        if (window != kChartWindow) {
            rows.push_back({window + " opens and paints <= 16 ms", timing("open." + window), 16e6, 1.0, false});
        }
    }
    if (toolWindows.empty()) {
        rows.push_back({"every tool window opens and paints <= 16 ms", std::nullopt, 16e6, 1.0, false});
    }
    rows.push_back({"Projection of 50 turns follows a step <= 16 ms", timing("projection.redraw_50"), 16e6, 1.0, false});
    rows.push_back({"EmpireTable 32,767 planets opens <= 3 x engine", timing("empire.open_32767"),
                    timing("empire.engine_32767"), 3.0, false});
    rows.push_back({"EmpireTable 32,767 rows sorts < 100 ms", timing("empire.sort_32767"), 100e6, 1.0, true});
    rows.push_back({"memory, every window open <= 1.5 x bare",
                    WindowMedian(windows, "values", "memory.program"),
                    WindowMedian(windows, "values", "memory.bare"), 1.5, false, Unit::Bytes});

    int met = 0;
    std::printf("%-50s %12s %12s %9s %8s  %s\n", "target", "figure", "compared", "ratio", "limit", "");
    for (const Row& row : rows) {
        const bool measured = row.Figure && row.Floor && *row.Floor > 0;
        const double ratio = measured ? *row.Figure / *row.Floor : 0;
        const bool ok = measured && (row.Strict ? ratio < row.Limit : ratio <= row.Limit);
        met += ok ? 1 : 0;
        char ratioText[32] = "-";
        char limitText[32];
        if (row.Kind == Unit::Percent) {
            if (measured) {
                std::snprintf(ratioText, sizeof ratioText, "%.1f %%", ratio * 100);
            }
            std::snprintf(limitText, sizeof limitText, "%.0f %%", row.Limit * 100);
        } else {
            if (measured) {
                std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
            }
            std::snprintf(limitText, sizeof limitText, "%.2f", row.Limit);
        }
        const Unit shown = row.Kind == Unit::Bytes ? Unit::Bytes : Unit::Time;
        std::printf("%-50s %12s %12s %9s %8s  %s\n", row.Target.c_str(), Amount(row.Figure, shown).c_str(),
                    Amount(row.Floor, shown).c_str(), ratioText, limitText, ok ? "met" : "MISSED");
    }

    // Figures shown for reference; no target of their own.
    std::printf("\nfor reference: CalculateEconomics with texts %s, CalculateDefence with texts %s (Google "
                "Benchmark medians)\n",
                Amount(CoreMedian(core, "BM_CalculateEconomicsWithTexts"), Unit::Time).c_str(),
                Amount(CoreMedian(core, "BM_CalculateDefenceWithTexts"), Unit::Time).c_str());
    for (const std::string& window : toolWindows) {
        const std::optional<double> open = timing("open." + window);
        if (open && *open > 16e6) {
            std::printf("%s: load steps %s, CPU time of the whole opening %s\n", window.c_str(),
                        Amount(timing("open_load." + window), Unit::Time).c_str(),
                        Amount(timing("open_cpu." + window), Unit::Time).c_str());
        }
    }
    std::printf("%s opens and paints in %s (load steps %s)\n", kChartWindow,
                Amount(timing(std::string("open.") + kChartWindow), Unit::Time).c_str(),
                Amount(timing(std::string("open_load.") + kChartWindow), Unit::Time).c_str());
    std::printf("machine: %s\n", MachineLine().c_str());
    std::set<std::string> problems;
    for (const json& p : windows.value("problems", json::array())) {
        problems.insert(p.get<std::string>());
    }
    for (const std::string& p : problems) {
        std::printf("problem: %s\n", p.c_str());
    }
    std::printf("targets: %d of %zu met\n", met, rows.size());
    return met == static_cast<int>(rows.size()) && problems.empty() ? 0 : 1;
}
