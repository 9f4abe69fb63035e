// The empire table's rows, cells and order without a window: only the owner's records, each with its
// record index and the engine's figures, empty cells where a planet has no natives, numbers in the
// separators given, and a sort by number, by name without regard to case, with empty cells first and
// ties in the database's order.
#include <gtest/gtest.h>

#include "economic_state_fixture.h"
#include "economics/core/empire_table.h"
#include "economics/core/planet_selection.h"
#include "economics/core/tax_advisor.h"

namespace {

using sky::EmpireColumn;
using sky::EmpireRow;

// Builds a record in memory from the four values that differ between the test planets. The empty
// braces set the fields not assigned below to zero.
sky::PlanetRecord Planet(int16_t number, int16_t owner, int32_t clans, int16_t nativeRace) {
    sky::PlanetRecord r{};
    r.PlanetNumber = number;
    r.Owner = owner;
    r.ColonistClans = clans;
    r.TemperatureCode = 50;
    r.ColonistHappiness = 100;
    r.NativeHappiness = 100;
    r.NativeRace = nativeRace;
    // Race 0 means no natives and so no clans; another race gets 10000 clans, which the table
    // shows as 1,000,000 natives, 100 to a clan.
    r.NativeClans = nativeRace != 0 ? 10000 : 0;
    r.Mines = 20;
    r.DuraniumDensity = 50;
    // Less than one turn's mining on planet 4, so its projection has to stop at zero and not go
    // below it.
    r.DuraniumInGround = 15;
    return r;
}

// The index is the planet number, so the loop runs from 1 up to and including kPlanetNameCount and
// leaves entry 0 empty.
sky::PlanetNameTable Names() {
    sky::PlanetNameTable names;
    for (int n = 1; n <= sky::kPlanetNameCount; ++n) {
        names[static_cast<size_t>(n)] = std::string("planet ") + std::to_string(n);
        // Pads with blanks to the fixed length, as names read from PLANET.NM are held: "planet 4"
        // has 8 characters and gets 12 blanks.
        names[static_cast<size_t>(n)].resize(sky::kPlanetNameLength, ' ');
    }
    names[2] = "Alpha               ";
    names[3] = "beta                ";
    return names;
}

class EmpireRowsTest : public ::testing::Test {
protected:
    sky::PlanetTable planets;
    sky::PlanetNameTable names = Names();
    sky::EconomicState host = sky::testing_fixtures::SimulatedWorld();

    void SetUp() override {
        // Record indexes count from 0, so planet 1 is record 0. It belongs to owner 3 and is
        // skipped for owner 2, whose rows 0, 1 and 2 are therefore records 1, 2 and 3: a row's
        // place and its record index differ.
        planets.push_back(Planet(1, 3, 100, 0));
        planets.push_back(Planet(2, 2, 9, 1));
        planets.push_back(Planet(3, 2, 25, 0));
        planets.push_back(Planet(4, 2, 100, 0));
    }
};

TEST_F(EmpireRowsTest, HoldOnlyTheOwnersRecordsWithTheEnginesFigures) {
    // The first 2 is the owner, the second the number of turns to project, the same number that
    // ProjectPlanet gets below.
    const std::vector<EmpireRow> rows = sky::EmpireRows(planets, names, 2, 2, host);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Record, 1);
    EXPECT_EQ(rows[2].Record, 3);
    EXPECT_EQ(rows[0].Name, "Alpha") << "the fill of PLANET.NM is not shown";
    // Works out each row a second time through ChoosePlanet and ProjectPlanet, so the expected
    // figures follow the engine and need no change here when its rules do.
    for (size_t i = 0; i < rows.size(); ++i) {
        // A new copy of host for each row, so nothing set for one planet carries over to the next.
        sky::EconomicState start = host;
        sky::ChoosePlanet(start, planets[static_cast<size_t>(rows[i].Record)], names);
        sky::EconomicState last;
        int32_t duraniumLeft = 0;
        // The callback overwrites last and duraniumLeft on each call, so after the projection they
        // hold the final turn, which is what the row must show.
        sky::ProjectPlanet(start, 2, [&](const sky::PlanetProjection& p) {
            last = p.Row();
            duraniumLeft = p.LeftInGround(sky::Mineral::Duranium);
        });
        EXPECT_EQ(rows[i].Colonists, last.ColonistPopulation);
        EXPECT_EQ(rows[i].TotalIncome, last.TotalIncome);
        EXPECT_EQ(rows[i].ColonistHappiness, last.NewColonistHappiness);
        EXPECT_EQ(rows[i].InGround[static_cast<int>(sky::Mineral::Duranium)], duraniumLeft);
        // The advice is worked out from start, the state with the planet chosen, and not from
        // last, the projected one.
        EXPECT_EQ(rows[i].AdvisedColonistTax, sky::AdviseTax(start).ColonistTax);
    }
    // 20 Lizard mines at 50 % mine 20 KT a turn; the 15 KT in the ground are gone in the first turn.
    EXPECT_EQ(rows[2].InGround[static_cast<int>(sky::Mineral::Duranium)], 0);
}

TEST_F(EmpireRowsTest, CellsAreEmptyWhereAPlanetHasNoNatives) {
    // Row 0 is planet 2 with natives of race 1, row 1 is planet 3 without natives, row 2 is planet
    // 4 with 100 clans, hence 10,000 colonists.
    const std::vector<EmpireRow> rows = sky::EmpireRows(planets, names, 2, 1, host);
    const sky::NumberFormat german{".", ","};
    EXPECT_EQ(sky::EmpireCellText(rows[0], EmpireColumn::Natives, german), "1.000.000");
    EXPECT_NE(sky::EmpireCellText(rows[0], EmpireColumn::NativeAttitude, german), "");
    for (EmpireColumn c :
         {EmpireColumn::Natives, EmpireColumn::NativeIncome, EmpireColumn::NativeHappiness,
          EmpireColumn::NativeAttitude, EmpireColumn::NativeGrowthClans, EmpireColumn::AdvisedNativeTax}) {
        EXPECT_EQ(sky::EmpireCellText(rows[1], c, german), "") << sky::EmpireColumnTitle(c);
    }
    EXPECT_EQ(sky::EmpireCellText(rows[1], EmpireColumn::Owner, german), "The Lizards");
    EXPECT_EQ(sky::EmpireCellText(rows[1], EmpireColumn::Climate, german), "Warm");
    EXPECT_EQ(sky::EmpireCellText(rows[2], EmpireColumn::Colonists, sky::kEnglishFormat), "10,000");
}

// Name becomes part of the gtest test name, so it may hold letters and digits but no blanks.
struct SortCase {
    const char* Name;
    EmpireColumn Column;
    std::vector<int32_t> Records; // in the order the sort gives
};

// Takes planets, names and host from EmpireRowsTest and adds the parameter, so the sort runs on
// the same three rows as the tests above.
class EmpireSortTest : public EmpireRowsTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(EmpireSortTest, OrdersByTheColumn) {
    std::vector<EmpireRow> rows = sky::EmpireRows(planets, names, 2, 1, host);
    // The sort must be stable: EmpireRowLess puts neither of two equal cells first, and the
    // expected order of ties is the order in which EmpireRows returned them.
    std::stable_sort(rows.begin(), rows.end(), [](const EmpireRow& a, const EmpireRow& b) {
        return sky::EmpireRowLess(a, b, GetParam().Column);
    });
    std::vector<int32_t> records;
    for (const EmpireRow& row : rows) {
        records.push_back(row.Record);
    }
    EXPECT_EQ(records, GetParam().Records);
}

// In the Natives case records 2 and 3 have empty cells and tie, so they come first in database
// order, and record 1 with its 1,000,000 natives comes last.
INSTANTIATE_TEST_SUITE_P(
    Columns, EmpireSortTest,
    ::testing::Values(
        // 900, 2,500 and 10,000 colonists: as texts "10,000" would come first.
        SortCase{"ColonistsByNumber", EmpireColumn::Colonists, {1, 2, 3}},
        SortCase{"NamesWithoutRegardToCase", EmpireColumn::Name, {1, 2, 3}},
        SortCase{"EmptyNativeCellsFirstThenTies", EmpireColumn::Natives, {2, 3, 1}},
        SortCase{"EqualTemperaturesKeepTheDatabasesOrder", EmpireColumn::Temperature, {1, 2, 3}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return info.param.Name; });

} // namespace
