// The empire table: every planet of one owner in a database, a chosen number of turns ahead, with the tax
// rates each planet's peoples bear. Each row is the simulator's own path of choosing the planet (the
// planet chosen as the planet list chooses it, under the host settings given) carried forward by the
// projection engine; the table holds only what its columns show, so a database of 32,767 planets stays
// small. The texts of the cells and the order of a sort are made here, once, for the window and its CSV.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economics/core/economic_state.h"
#include "economics/core/planet_database.h"
#include "economics/core/projection.h"
#include "shell/core/number_format.h"

namespace sky {

enum class EmpireColumn {
    PlanetNumber,
    Name,
    Owner,
    Temperature,
    Climate,
    Colonists,
    MaxColonists,
    Natives,
    ColonistIncome,
    NativeIncome,
    TotalIncome,
    ColonistHappiness,
    ColonistAttitude,
    NativeHappiness,
    NativeAttitude,
    ColonistGrowthClans,
    NativeGrowthClans,
    Supplies,
    NeutroniumMined,
    NeutroniumInGround,
    DuraniumMined,
    DuraniumInGround,
    TritaniumMined,
    TritaniumInGround,
    MolybdenumMined,
    MolybdenumInGround,
    AdvisedColonistTax,
    AdvisedNativeTax,
    AdvisedTotalIncome,
};

inline constexpr int kEmpireColumnCount = static_cast<int>(EmpireColumn::AdvisedTotalIncome) + 1;

// One planet at the last turn of the table's projection: its row's figures (populations as that turn
// begins, happiness as it ends, the turn's income, growth, supplies and mining, what is left in the
// ground) and the advice for the planet as it is now.
struct EmpireRow {
    int32_t Record = 0; // index into the database's records
    int16_t PlanetNumber = 0;
    std::string Name; // the bytes of PLANET.NM without their fill
    int16_t Owner = 0;
    int16_t Temperature = 0;
    int32_t Colonists = 0;
    int32_t MaxColonists = 0;
    int32_t Natives = 0;
    bool HasNatives = false;
    int32_t ColonistIncome = 0;
    int32_t NativeIncome = 0;
    int32_t TotalIncome = 0;
    int16_t ColonistHappiness = 0;
    int16_t NativeHappiness = 0;
    int32_t ColonistGrowthClans = 0;
    int32_t NativeGrowthClans = 0;
    int32_t Supplies = 0;
    std::array<int16_t, kMineralCount> Mined{};
    std::array<int32_t, kMineralCount> InGround{};
    std::optional<int16_t> AdvisedColonistTax;
    std::optional<int16_t> AdvisedNativeTax;
    int32_t AdvisedTotalIncome = 0;
};

// The rows of every record whose owner is `owner`, in file order, `turns` turns ahead (1 or more).
// `host` gives the climate and hiss settings (a fresh simulator's when it is InitializeValues' state);
// everything else comes from each record.
std::vector<EmpireRow> EmpireRows(const PlanetTable& planets, const PlanetNameTable& names, int16_t owner,
                                  int32_t turns, const EconomicState& host);

// The column's heading.
const char* EmpireColumnTitle(EmpireColumn column);

// Whether the column holds numbers (shown right-aligned).
bool EmpireColumnIsNumeric(EmpireColumn column);

// The cell's text, in UTF-8 (a planet's name decoded from the game's Windows-1252): populations, incomes and
// amounts with the thousands separator of `format`, rates and happiness in plain digits, the attitude and
// climate words; a native figure of a planet without natives and an advised rate that no rate meets are
// empty.
std::string EmpireCellText(const EmpireRow& row, EmpireColumn column, const NumberFormat& format);

// Sorting by a column: by its numbers where it holds numbers (a climate by temperature, an attitude by its
// happiness), names alphabetically without regard to letter case; empty cells come first. Rows that
// compare equal keep the database's order.
bool EmpireRowLess(const EmpireRow& a, const EmpireRow& b, EmpireColumn column);

} // namespace sky
