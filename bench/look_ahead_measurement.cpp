// Timing the projection window and the empire table; see look_ahead_measurement.h.
#include "bench/look_ahead_measurement.h"

#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>

#include "bench/program_session.h"
#include "bench/sample_statistics.h"
#include "economics/core/database_projection.h"
#include "economics/core/economic_model.h"
#include "economics/core/planet_database.h"
#include "economics/core/tax_advisor.h"
#include "economics/ui/economic_sim_window.h"
#include "shell/ui/native_text.h"

namespace sky::bench {

namespace {

// Also the largest index range an int16_t planet index can cover, which BusiestPlanet relies on
// when it narrows i.
constexpr int kEmpirePlanets = 32767;
// The race of the whole empire; any race does.
constexpr int16_t kEmpireOwner = 2;

// More than one pass, since handling an event can post others; a fixed number, so that a window
// that keeps posting events cannot hold up the run.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// The record with the most colonists that still has every mineral in the ground, so that every chart of
// the projection has something to draw.
int16_t BusiestPlanet(const SharedState& shared) {
    int16_t best = 0;
    for (size_t i = 0; i < shared.Planets.size(); ++i) {
        const PlanetRecord& p = shared.Planets[i];
        const bool minerals = p.NeutroniumInGround > 0 && p.DuraniumInGround > 0 && p.TritaniumInGround > 0 &&
                              p.MolybdenumInGround > 0;
        // Natives are required as well as minerals. The strict comparison keeps the earlier of two
        // records with equal clans.
        if (minerals && p.NativeRace != 0 && p.ColonistClans > shared.Planets[best].ColonistClans) {
            best = static_cast<int16_t>(i);
        }
    }
    return best;
}

// What the table asks of the engine for each planet, and nothing else: the planet chosen as the
// simulator chooses it, one turn, the advice.
double EngineOverEmpire(const SharedState& shared) {
    EconomicState host;
    InitializeValues(host, kEmpireOwner);
    int64_t sink = 0;
    // Started after the host state is set up, so only the walk over the planets is timed.
    const Clock::time_point begin = Clock::now();
    ProjectDatabase(host, shared.Planets, shared.PlanetNames, 1, [&sink](size_t, const PlanetProjection& p) {
        sink += p.Row().TotalIncome;
        sink += AdviseTax(p.Row()).TotalIncome;
    });
    const double ns = NanosecondsSince(begin);
    // Keeps the work from being optimised away.
    if (sink == -1) {
        std::abort();
    }
    return ns;
}

} // namespace

// Opens the simulator on a planet of the 500-planet database, opens the projection from its menu
// item, then times single steps of the tax bar until the projection has painted. Whatever cannot
// be opened, read or repainted is noted in Problems and ends the measurement; samples already
// taken stay in the figures.
void MeasureProjection(const BenchFiles& files, FrameWatch& watch, int rounds, FigureSet& figures) {
    ProgramSession session(files.StartDir);
    session.MainWindow().show();
    watch.WaitForFirstFrame(&session.MainWindow());
    auto* sim = qobject_cast<EconomicSim*>(session.Open(Row(&SharedState::EconomicSimOpen)));
    auto* bar = sim != nullptr ? sim->findChild<QScrollBar*>("vsbColonistTax") : nullptr;
    auto* item = sim != nullptr ? sim->findChild<QAction*>("mnuProjection") : nullptr;
    // Both pointers are null when the simulator did not open, so this one test covers that case
    // too.
    if (bar == nullptr || item == nullptr) {
        figures.Problems.push_back(
            "the economic simulator, its vsbColonistTax or its Projection item is missing");
        return;
    }
    watch.WaitForFirstFrame(sim);
    if (Status read = ReadPlanetDatabase(session.State(), ToNative(files.Database(500))); !read) {
        figures.Problems.push_back(read.Message);
        return;
    }
    session.State().SelectedPlanet = BusiestPlanet(session.State());
    sim->SetPlanetData();
    item->trigger();
    QWidget* projection = session.Windows().Loaded(&SharedState::ProjectionOpen);
    if (projection == nullptr || !watch.WaitForFirstFrame(projection)) {
        figures.Problems.push_back("the projection window did not open from the simulator");
        return;
    }
    // Paints still pending from the opening are handled here, so that they are not taken for the
    // frame of the first step.
    Settle();

    constexpr int kWarmUp = 3;
    // Negative rounds are the warm-up. The remainder of a negative odd number is -1, so rounds -3
    // and -1 step down and -2 and 0 step up: the direction alternates without a break into the
    // measured rounds.
    for (int r = -kWarmUp; r < rounds; ++r) {
        // The projection has painted before, so without forgetting that frame the wait below would
        // return at once. It has to come before the step, because a paint inside triggerAction
        // counts too.
        watch.Reset();
        const Clock::time_point start = Clock::now();
        bar->triggerAction(r % 2 == 0 ? QAbstractSlider::SliderSingleStepAdd
                                      : QAbstractSlider::SliderSingleStepSub);
        const bool painted = watch.WaitForFirstFrame(projection);
        const double ns = NanosecondsSince(start);
        if (!painted) {
            figures.Problems.push_back("the projection window did not repaint after a step of the simulator");
            return;
        }
        if (r >= 0) {
            figures.Timings["projection.redraw_50"].push_back(ns);
        }
        Settle();
    }
}

// Each round times the bare engine, the opening of the table and three sorts over the same
// planets, in that order, so the opening and the engine figure it is held against are taken close
// together under similar load.
void MeasureEmpireTable(const BenchFiles& files, FrameWatch& watch, int rounds, FigureSet& figures) {
    ProgramSession session(files.StartDir);
    session.MainWindow().show();
    watch.WaitForFirstFrame(&session.MainWindow());
    if (!session.Windows().HasFactory(&SharedState::EmpireTableOpen)) {
        figures.Problems.push_back("the program registers no empire table");
        return;
    }
    if (Status read = ReadPlanetDatabase(session.State(), ToNative(files.Database(kEmpirePlanets))); !read) {
        figures.Problems.push_back(read.Message);
        return;
    }
    // One player's whole galaxy: every planet of the database belongs to the race the table opens with.
    for (PlanetRecord& rec : session.State().Planets) {
        rec.Owner = kEmpireOwner;
    }
    session.MainWindow().SelectRace(kEmpireOwner);

    constexpr int kWarmUp = 1;
    for (int r = -kWarmUp; r < rounds; ++r) {
        const double engine = EngineOverEmpire(session.State());
        // Cleared before Open, not after it, because the table may paint its first frame inside
        // that call.
        watch.Reset();
        const Clock::time_point start = Clock::now();
        QWidget* table = session.Open(Row(&SharedState::EmpireTableOpen));
        const bool painted = table != nullptr && watch.WaitForFirstFrame(table);
        const double open = NanosecondsSince(start);
        auto* view = table != nullptr ? table->findChild<QTableView*>("tblEmpire") : nullptr;
        // The order of the tests matters: painted is false when there is no table, and view is
        // checked before its model is used. The row count guards against timing a table that shows
        // only part of the empire.
        if (!painted || view == nullptr || view->model()->rowCount() != kEmpirePlanets) {
            figures.Problems.push_back("the empire table did not open with every planet of the empire");
            return;
        }
        // Handles what the opening left pending, outside its timing, so that a late paint does not
        // pass for the first sort's frame.
        Settle();
        // Sorted as a click on a heading sorts: a number column, the names, a number column downward.
        const std::pair<int, Qt::SortOrder> sorts[] = {
            {5, Qt::AscendingOrder}, {1, Qt::AscendingOrder}, {10, Qt::DescendingOrder}};
        for (const auto& [column, order] : sorts) {
            // Each sort needs its own fresh start, or the frame of the opening or of the previous
            // sort would end the wait immediately.
            watch.Reset();
            const Clock::time_point sortStart = Clock::now();
            view->sortByColumn(column, order);
            const bool sortPainted = watch.WaitForFirstFrame(table);
            const double sort = NanosecondsSince(sortStart);
            if (!sortPainted) {
                figures.Problems.push_back("the empire table did not repaint after a sort");
                return;
            }
            if (r >= 0) {
                // The three sorts share one series, so 10 rounds give 30 sort samples beside 10
                // openings.
                figures.Timings["empire.sort_32767"].push_back(sort);
            }
        }
        // Closing falls outside the timings and lets the next round start with the table closed
        // again. The opening and engine figures are stored only now, so a round that fails in a
        // sort adds neither and the two series stay the same length.
        session.Close(&SharedState::EmpireTableOpen);
        if (r >= 0) {
            figures.Timings["empire.open_32767"].push_back(open);
            figures.Timings["empire.engine_32767"].push_back(engine);
        }
    }
}

} // namespace sky::bench
