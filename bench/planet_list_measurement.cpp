// Timing the planet list's filling; see planet_list_measurement.h.
#include "bench/planet_list_measurement.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QListView>
#include <utility>

#include "bench/program_session.h"
#include "bench/sample_statistics.h"
#include "economics/core/planet_database.h"
#include "shell/ui/native_text.h"

namespace sky::bench {

namespace {

// A database read aside, swapped into the program's shared state only while its list is measured.
struct ReadDatabase {
    int Count = 0;
    // Holds this database while it waits its turn; while its list is measured, it holds what the
    // session had before.
    SharedState Held;
};

// Exchanges just these four members; everything else, such as PlanetsDir and SelectedPlanet, stays
// with its own state. A second call with the same pair undoes the first, which is how each
// measurement puts the session back.
void SwapDatabase(SharedState& a, SharedState& b) {
    std::swap(a.PlanetCount, b.PlanetCount);
    std::swap(a.Planets, b.Planets);
    std::swap(a.PlanetNames, b.PlanetNames);
    std::swap(a.DatabaseLoaded, b.DatabaseLoaded);
}

} // namespace

// Both databases are read once, before the rounds, so no file reading falls into a timing. Each
// measurement then swaps one in, opens the list to its first frame, checks it, closes it and swaps
// back.
void MeasurePlanetList(const BenchFiles& files, FrameWatch& watch, int rounds, FigureSet& figures) {
    ProgramSession session(files.StartDir);
    session.MainWindow().show();
    watch.WaitForFirstFrame(&session.MainWindow());
    // The list belongs to the simulator, which is open while the player picks a planet.
    if (QWidget* sim = session.Open(Row(&SharedState::EconomicSimOpen))) {
        watch.WaitForFirstFrame(sim);
    }
    // Checked once here, since otherwise each round would report the same missing list again.
    if (!session.Windows().HasFactory(&SharedState::PlanetListOpen)) {
        figures.Problems.push_back("the program registers no planet list");
        return;
    }

    ReadDatabase databases[2] = {{3277, {}}, {32767, {}}};
    for (ReadDatabase& d : databases) {
        d.Held.PlanetsDir = session.State().PlanetsDir;
        if (Status read = ReadPlanetDatabase(d.Held, ToNative(files.Database(d.Count))); !read) {
            figures.Problems.push_back(read.Message);
            return;
        }
    }

    constexpr int kWarmUp = 2;
    for (int r = -kWarmUp; r < rounds; ++r) {
        for (int k = 0; k < 2; ++k) {
            // Adding kWarmUp keeps the index from going negative, as % keeps the sign in C++.
            // Round -2 starts with 3,277 planets, round -1 with 32,767, and so on in turn.
            ReadDatabase& d = databases[(k + r + kWarmUp) % 2];
            SwapDatabase(session.State(), d.Held);
            watch.Reset();
            const Clock::time_point start = Clock::now();
            QWidget* list = session.Open(Row(&SharedState::PlanetListOpen));
            const bool painted = list != nullptr && watch.WaitForFirstFrame(list);
            // Read straight after the frame, so that the search for the list view and the row
            // count below are not timed.
            const double ns = NanosecondsSince(start);
            auto* names = list != nullptr ? list->findChild<QListView*>("lstPlanetList") : nullptr;
            if (!painted) {
                figures.Problems.push_back("the planet list opened without a frame");
            } else if (names == nullptr || names->model()->rowCount() != d.Count) {
                // A list with missing rows would look faster than it is, so its time is not
                // recorded. Warm-up rounds go through the same checks, and only their timings are
                // left out.
                figures.Problems.push_back("the planet list did not show every planet of the database");
            } else if (r >= 0) {
                figures.Timings["planet_list." + std::to_string(d.Count)].push_back(ns);
            }
            // The list is closed and deleted before the swap, so no live window sees its records
            // change beneath it.
            session.Close(&SharedState::PlanetListOpen);
            SwapDatabase(session.State(), d.Held);
            QCoreApplication::processEvents();
        }
    }
}

} // namespace sky::bench
