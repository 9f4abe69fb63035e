// Google Benchmark figures of the cores: one economic turn with every text the simulator shows, one
// ground battle with its texts, the reading of generated planetary databases with PLANET.NM beside
// the floor of reading the same two files with one read each, and the projection engine (one planet 100
// turns ahead, every planet of the largest database one turn ahead). Run with repetitions and random
// interleaving (make bench does), so each reader and its floor are measured turn about under the same
// load, and the checker compares their medians.
#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>
#include <string>

#include "bench/game_files.h"
#include "bench/whole_file_read.h"
#include "combat/core/defence_calculation.h"
#include "combat/core/defence_texts.h"
#include "economics/core/database_projection.h"
#include "economics/core/economic_display.h"
#include "economics/core/economic_model.h"
#include "economics/core/planet_database.h"
#include "shell/core/shared_state.h"
#include "tests/support/scratch_directory.h"

namespace {

using namespace sky;

// The files live from before the first benchmark until after the last.
struct GameFiles {
    testing_fixtures::ScratchDirectory directory{"skyvellum-core-bench"};
    std::map<int, std::string> databases;
    std::string names;
};

GameFiles* files = nullptr;

const std::string& Database(int64_t count) {
    const auto found = files->databases.find(static_cast<int>(count));
    if (found == files->databases.end()) {
        throw std::logic_error("no database of that size was written");
    }
    return found->second;
}

// A step of the mines scroll bar: the model and every text, for a planet that alternates between two
// mine counts so that each turn really changes figures.
void BM_CalculateEconomicsWithTexts(benchmark::State& run) {
    EconomicState state;
    FillNameTables(state);
    InitializeValues(state, 1);
    int16_t mines = 100;
    // Kept from step to step, as the window keeps it: the display rewrites the texts in place.
    ControlTexts texts;
    for (auto _ : run) {
        state.Mines = mines;
        mines = mines == 100 ? 101 : 100;
        const EconomicColours colours = CalculateEconomics(state);
        DisplayValues(state, kEnglishFormat, texts);
        benchmark::DoNotOptimize(colours);
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_CalculateEconomicsWithTexts);

void BM_CalculateDefenceWithTexts(benchmark::State& run) {
    SharedState shared;
    InitializeSharedState(shared, "");
    combat::DefenceState state;
    InitializeDefenceValues(state, 2);
    state.DefencePosts = 120;
    state.StarbaseInOrbit = 1;
    state.StarbaseDefence = 150;
    state.BeamTech = 7;
    state.FightersOnStarbase = 40;
    state.AttackingRace = 4;
    int32_t attackers = 1500;
    for (auto _ : run) {
        state.AttackingClans = attackers;
        attackers = attackers == 1500 ? 1501 : 1500;
        const combat::DefenceOutcome outcome = combat::CalculateDefence(state, shared);
        const ControlTexts texts = combat::DefenceDisplayTexts(state, kEnglishFormat);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_CalculateDefenceWithTexts);

void BM_ReadPlanetDatabase(benchmark::State& run) {
    const std::string& path = Database(run.range(0));
    SharedState shared;
    InitializeSharedState(shared, "");
    shared.PlanetsDir = files->directory.Path().string();
    for (auto _ : run) {
        const Status read = ReadPlanetDatabase(shared, path);
        if (!read) {
            run.SkipWithError(read.Message.c_str());
            break;
        }
        benchmark::DoNotOptimize(shared.Planets.data());
    }
}
BENCHMARK(BM_ReadPlanetDatabase)->Arg(500)->Arg(5000)->Arg(32767);

// The floor: the database's bytes and PLANET.NM's bytes, one read each.
void BM_ReadDatabaseBytes(benchmark::State& run) {
    const std::string& path = Database(run.range(0));
    for (auto _ : run) {
        benchmark::DoNotOptimize(bench::ReadWholeFile(path) + bench::ReadWholeFile(files->names));
    }
}
BENCHMARK(BM_ReadDatabaseBytes)->Arg(500)->Arg(5000)->Arg(32767);

// One planet 100 turns ahead, every row looked at as it is made: the chart of a planet asks for this.
void BM_ProjectPlanet100Turns(benchmark::State& run) {
    EconomicState start;
    FillNameTables(start);
    InitializeValues(start, 1);
    start.ColonistPopulation = 1000000;
    start.ColonistTax = 8;
    start.Mines = 200;
    start.Factories = 150;
    start.NeutroniumInGround = 2000;
    start.DuraniumInGround = 1500;
    PlanetProjection projection(start);
    for (auto _ : run) {
        projection.Restart(start);
        for (int turn = 0; turn < 100; ++turn) {
            benchmark::DoNotOptimize(projection.Step().TotalIncome);
        }
    }
}
BENCHMARK(BM_ProjectPlanet100Turns);

// Every planet of a 32,767-planet database chosen as the simulator chooses it and carried one turn.
void BM_ProjectDatabaseOneTurn(benchmark::State& run) {
    SharedState shared;
    InitializeSharedState(shared, "");
    shared.PlanetsDir = files->directory.Path().string();
    const Status read = ReadPlanetDatabase(shared, Database(32767));
    if (!read) {
        run.SkipWithError(read.Message.c_str());
        return;
    }
    EconomicState host;
    FillNameTables(host);
    InitializeValues(host, 0);
    for (auto _ : run) {
        ProjectDatabase(host, shared.Planets, shared.PlanetNames, 1, [](size_t, const PlanetProjection& p) {
            benchmark::DoNotOptimize(p.Row().TotalIncome);
        });
    }
}
BENCHMARK(BM_ProjectDatabaseOneTurn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    GameFiles generated;
    for (int count : {500, 5000, 32767}) {
        const std::string path = generated.directory / ("Pdata" + std::to_string(count) + ".dat");
        bench::WritePlanetDatabase(path, count, static_cast<uint32_t>(count));
        generated.databases[count] = path;
    }
    generated.names = generated.directory / kPlanetNamesFile;
    bench::WritePlanetNames(generated.names, 7);
    files = &generated;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    files = nullptr;
    return 0;
}
