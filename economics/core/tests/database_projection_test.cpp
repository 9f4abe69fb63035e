// Every planet of a database projected: one planet's rows after another, in file order, each first turn
// what the simulator shows when that planet is picked under the same host settings.
#include "economics/core/database_projection.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "economics/core/economic_model.h"
#include "economics/core/natives.h"
#include "economics/core/tests/economic_state_fixture.h"
#include "shell/core/races.h"
#include "tests/support/planet_files.h"

namespace sky {
namespace {

using testing_fixtures::DistinctRecord;
using testing_fixtures::Figures;
using testing_fixtures::SimulatedWorld;

// Runs ProjectDatabase over a small made-up database and records what its callback receives. The
// host state supplies the settings shared by the planets, each record supplies one planet, and the
// callback sees a row per turn with the record's index. The tests compare first rows with a planet
// picked by hand, check that nothing leaks from one planet into the next, and check that an answer
// of false cuts short a single planet.
struct Database {
    PlanetTable Planets;
    PlanetNameTable Names;
};

// A handful of planets: the Solar Federation over natives without a government, Lizards without natives
// over a record's government, and planet 7 twice.
Database Handful() {
    Database db;
    // Names are indexed by planet number from 1 and padded with blanks to 20 characters: planet 7
    // has 7 letters and blanks, 1 digit and 12 blanks.
    for (int n = 1; n <= kPlanetNameCount; ++n) {
        db.Names[n] = "Planet " + std::to_string(n) + std::string(20 - 7 - std::to_string(n).size(), ' ');
    }
    PlanetRecord federation = DistinctRecord(7, 0);
    federation.Owner = kSolarFederation;
    federation.NativeRace = kAvian;
    federation.NativeGovernment = kNoGovernment;
    PlanetRecord lizards = DistinctRecord(12, 1);
    lizards.Owner = kLizards;
    lizards.NativeRace = kNoNatives;
    lizards.NativeGovernment = kUnity;
    PlanetRecord plain = DistinctRecord(30, 2);
    plain.Supplies = 500;
    // The order matters: the Solar Federation stands before the Lizards so that a tax modifier
    // left behind would show, and its record returns at index 3 to prove that records are not
    // merged by planet number.
    db.Planets = {federation, lizards, plain, federation};
    return db;
}

EconomicState Host() {
    EconomicState s = SimulatedWorld();
    s.ClimateDeathRate = 4;
    s.ShipsHissing = 2;
    return s;
}

// The callback returns nothing here, and the projection then runs all its turns; the last test
// returns a bool to stop early.
TEST(ProjectDatabaseTest, EveryRecordsFirstTurnIsTheSimulatorsPick) {
    const Database db = Handful();
    const EconomicState host = Host();
    std::vector<std::pair<size_t, int32_t>> order;
    ProjectDatabase(host, db.Planets, db.Names, 3, [&](size_t record, const PlanetProjection& p) {
        order.emplace_back(record, p.Turn());
        if (p.Turn() != 1) {
            return;
        }
        // A fresh copy of the host for each record keeps the previous pick out of the comparison.
        // The planet must be chosen before the calculation, which works from the chosen figures.
        EconomicState picked = host;
        ChoosePlanet(picked, db.Planets[record], db.Names);
        CalculateEconomics(picked);
        EXPECT_EQ(Figures(p.Row()), Figures(picked))
            << "record " << record << " must start as the simulator shows it";
        EXPECT_EQ(p.Row().PlanetName, db.Names[db.Planets[record].PlanetNumber]);
    });
    const std::vector<std::pair<size_t, int32_t>> expected = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3},
                                                              {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    EXPECT_EQ(order, expected)
        << "each planet's turns in order, planets in file order, a repeated record twice";
}

TEST(ProjectDatabaseTest, ThePlanetsChoicesAreTheSimulatorsAndTheHostsSettingsShared) {
    const Database db = Handful();
    std::vector<EconomicState> firstRows;
    // The rows are copied out, because the projection goes on to other planets after the callback
    // returns.
    ProjectDatabase(Host(), db.Planets, db.Names, 1,
                    [&](size_t, const PlanetProjection& p) { firstRows.push_back(p.Row()); });
    // Stops the test here on a wrong count, since the lines below index the rows.
    ASSERT_EQ(firstRows.size(), 4u);
    EXPECT_EQ(firstRows[0].RaceTaxModifier, 20) << "the Solar Federation taxes at 2.0";
    EXPECT_EQ(firstRows[0].NativeGovernment, kAnarchy) << "natives without a government are under Anarchy";
    EXPECT_EQ(firstRows[1].RaceTaxModifier, 10) << "the modifier of the planet before does not stay";
    // The Lizards' record itself says Unity, so this value shows that the choice rules were
    // applied to the record.
    EXPECT_EQ(firstRows[1].NativeGovernment, kNoGovernment) << "no natives, no government";
    EXPECT_EQ(firstRows[1].NativeIncome, 0) << "no natives pay nothing";
    for (const EconomicState& row : firstRows) {
        EXPECT_EQ(row.ClimateDeathRate, 4) << "every planet shares the host's death rate";
        EXPECT_EQ(row.ShipsHissing, 2) << "every planet shares the ships hissing";
    }
}

TEST(ProjectDatabaseTest, AnAnswerOfFalseEndsOnlyThatPlanet) {
    const Database db = Handful();
    std::vector<size_t> rows;
    ProjectDatabase(Host(), db.Planets, db.Names, 5, [&](size_t record, const PlanetProjection& p) {
        rows.push_back(record);
        // Turn 2 has already been delivered when the answer is false, so record 1 appears twice
        // below and the others five times.
        return !(record == 1 && p.Turn() == 2);
    });
    EXPECT_EQ(rows, (std::vector<size_t>{0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}));
}

} // namespace
} // namespace sky
