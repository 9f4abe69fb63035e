// The empire table's rows, texts and order; see empire_table.h.
#include "economics/core/empire_table.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "economics/core/attitude.h"
#include "economics/core/climate.h"
#include "economics/core/database_projection.h"
#include "economics/core/natives.h"
#include "economics/core/tax_advisor.h"
#include "shell/core/shared_state.h"
#include "shell/core/windows_1252.h"

namespace sky {

namespace {

// Builds one row per planet of an owner in a single projection pass, then answers display and
// sorting from the finished rows alone. EmpireRows takes identity and tax advice at turn 1 and the
// figures at the last turn. Value reduces a row and column to one number, which EmpireCellText
// prints and EmpireRowLess compares, so a numeric cell and its sort key agree. They share kEmpty
// as the mark of a blank cell: the rows' numbers are at most 32 bits wide, so none can equal it,
// and it sorts below them all.
constexpr int64_t kEmpty = std::numeric_limits<int64_t>::min();

// Drops trailing spaces only; leading and inner ones stay. "Ab c  " has its last other character
// at index 3, so four characters are kept. A name of nothing but spaces becomes empty.
std::string Trimmed(const std::string& name) {
    const size_t end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

// Call this for the mined and in-ground columns only, as Value does: the default serves the two
// Molybdenum columns but would also answer Molybdenum for an unrelated column.
Mineral MineralOf(EmpireColumn column) {
    switch (column) {
    case EmpireColumn::NeutroniumMined:
    case EmpireColumn::NeutroniumInGround:
        return Mineral::Neutronium;
    case EmpireColumn::DuraniumMined:
    case EmpireColumn::DuraniumInGround:
        return Mineral::Duranium;
    case EmpireColumn::TritaniumMined:
    case EmpireColumn::TritaniumInGround:
        return Mineral::Tritanium;
    default:
        return Mineral::Molybdenum;
    }
}

// The number a column sorts by and shows; kEmpty for an empty cell.
int64_t Value(const EmpireRow& row, EmpireColumn column) {
    // Blankness follows the native race, not the amount: natives with a figure of 0 still show 0.
    const auto native = [&row](int64_t v) { return row.HasNatives ? v : kEmpty; };
    // An absent rate is blank, while an advised rate of 0 is a real answer and shows as 0.
    const auto advised = [](const std::optional<int16_t>& rate) { return rate ? int64_t{*rate} : kEmpty; };
    switch (column) {
    case EmpireColumn::PlanetNumber:
        return row.PlanetNumber;
    // A name has no number. EmpireCellText and EmpireRowLess both handle this column before they
    // call Value.
    case EmpireColumn::Name:
        return row.Record;
    case EmpireColumn::Owner:
        return row.Owner;
    case EmpireColumn::Temperature:
    case EmpireColumn::Climate:
        return row.Temperature;
    case EmpireColumn::Colonists:
        return row.Colonists;
    case EmpireColumn::MaxColonists:
        return row.MaxColonists;
    case EmpireColumn::Natives:
        return native(row.Natives);
    case EmpireColumn::ColonistIncome:
        return row.ColonistIncome;
    case EmpireColumn::NativeIncome:
        return native(row.NativeIncome);
    case EmpireColumn::TotalIncome:
        return row.TotalIncome;
    case EmpireColumn::ColonistHappiness:
    case EmpireColumn::ColonistAttitude:
        return row.ColonistHappiness;
    case EmpireColumn::NativeHappiness:
    case EmpireColumn::NativeAttitude:
        return native(row.NativeHappiness);
    case EmpireColumn::ColonistGrowthClans:
        return row.ColonistGrowthClans;
    case EmpireColumn::NativeGrowthClans:
        return native(row.NativeGrowthClans);
    case EmpireColumn::Supplies:
        return row.Supplies;
    case EmpireColumn::NeutroniumMined:
    case EmpireColumn::DuraniumMined:
    case EmpireColumn::TritaniumMined:
    case EmpireColumn::MolybdenumMined:
        // The mineral's enumerator is the array index, just as FillRow stores it; the two must
        // stay in step.
        return row.Mined[static_cast<int>(MineralOf(column))];
    case EmpireColumn::NeutroniumInGround:
    case EmpireColumn::DuraniumInGround:
    case EmpireColumn::TritaniumInGround:
    case EmpireColumn::MolybdenumInGround:
        return row.InGround[static_cast<int>(MineralOf(column))];
    case EmpireColumn::AdvisedColonistTax:
        return advised(row.AdvisedColonistTax);
    case EmpireColumn::AdvisedNativeTax:
        return advised(row.AdvisedNativeTax);
    case EmpireColumn::AdvisedTotalIncome:
        break;
    }
    // With no default above, a new column left out of the switch would end here and show the
    // advised income.
    return row.AdvisedTotalIncome;
}

bool NameLess(const std::string& a, const std::string& b) {
    // The casts matter for bytes above 127: where char is signed they are negative, which
    // std::tolower does not accept. A name that is a prefix of another comes first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Leaves the record index, planet number, name and advice untouched, since those belong to turn 1
// and not to the turn projected here.
void FillRow(EmpireRow& row, const PlanetProjection& p) {
    const EconomicState& s = p.Row();
    row.Owner = s.ColonistRace;
    row.Temperature = s.Temperature;
    row.Colonists = s.ColonistPopulation;
    row.MaxColonists = s.MaxColonists;
    row.Natives = s.NativePopulation;
    row.HasNatives = s.NativeRace != kNoNatives;
    row.ColonistIncome = s.ColonistIncome;
    row.NativeIncome = s.NativeIncome;
    row.TotalIncome = s.TotalIncome;
    row.ColonistHappiness = s.NewColonistHappiness;
    row.NativeHappiness = s.NewNativeHappiness;
    row.ColonistGrowthClans = s.ColonistGrowthClans;
    row.NativeGrowthClans = s.NativeGrowthClans;
    row.Supplies = s.NewSupplies;
    for (Mineral m : kMinerals) {
        row.Mined[static_cast<int>(m)] = MinedOf(s, m);
        row.InGround[static_cast<int>(m)] = p.LeftInGround(m);
    }
}

} // namespace

std::vector<EmpireRow> EmpireRows(const PlanetTable& planets, const PlanetNameTable& names, int16_t owner,
                                  int32_t turns, const EconomicState& host) {
    // Zero or a negative count becomes 1; otherwise no turn would match the last-turn test below
    // and the figures would stay at their defaults.
    turns = std::max<int32_t>(turns, 1);
    // The owner's records, projected as every database is: chosen as the simulator chooses a planet.
    PlanetTable owned;
    // Maps a position among the owned planets back to the whole database: if records 2 and 5 are
    // owned, this holds {2, 5} and the second row gets Record 5.
    std::vector<int32_t> recordOf;
    for (size_t i = 0; i < planets.size(); ++i) {
        if (planets[i].Owner == owner) {
            owned.push_back(planets[i]);
            recordOf.push_back(static_cast<int32_t>(i));
        }
    }
    // Sized before projecting because the callback writes by index; i counts owned planets and is
    // valid for rows, owned and recordOf alike.
    std::vector<EmpireRow> rows(owned.size());
    ProjectDatabase(host, owned, names, turns, [&](size_t i, const PlanetProjection& p) {
        EmpireRow& row = rows[i];
        if (p.Turn() == 1) {
            // The first row's inputs are the planet as it is now, which is what the advice is for.
            row.Record = recordOf[i];
            row.PlanetNumber = owned[i].PlanetNumber;
            row.Name = Trimmed(p.Row().PlanetName);
            const TaxAdvice advice = AdviseTax(p.Row());
            row.AdvisedColonistTax = advice.ColonistTax;
            row.AdvisedNativeTax = advice.NativeTax;
            row.AdvisedTotalIncome = advice.TotalIncome;
        }
        // A separate test rather than an else, because with turns at 1 the same projection
        // supplies both halves of the row.
        if (p.Turn() == turns) {
            FillRow(row, p);
        }
    });
    return rows;
}

const char* EmpireColumnTitle(EmpireColumn column) {
    // Looked up by enumerator position, so the order must match EmpireColumn. The compiler catches
    // a surplus title, but not a swapped one, and a missing one leaves a null pointer at the end.
    static constexpr std::array<const char*, kEmpireColumnCount> kTitles = {
        "Planet #",
        "Name",
        "Owner",
        "Temp",
        "Climate",
        "Colonists",
        "Max Colonists",
        "Natives",
        "Colonist Income (MC)",
        "Native Income (MC)",
        "Total Income (MC)",
        "Colonist Happiness",
        "Colonist Attitude",
        "Native Happiness",
        "Native Attitude",
        "Colonist Growth (clans)",
        "Native Growth (clans)",
        "Supplies (KT)",
        "Neu Mined (KT)",
        "Neu in Ground (KT)",
        "Dur Mined (KT)",
        "Dur in Ground (KT)",
        "Tri Mined (KT)",
        "Tri in Ground (KT)",
        "Mol Mined (KT)",
        "Mol in Ground (KT)",
        "Advised Colonist Tax (%)",
        "Advised Native Tax (%)",
        "Income at Advised Rates (MC)",
    };
    return kTitles[static_cast<size_t>(column)];
}

// Lists the columns whose cells are words, even those that sort by a number. A new column counts
// as numeric unless it is added here.
bool EmpireColumnIsNumeric(EmpireColumn column) {
    switch (column) {
    case EmpireColumn::Name:
    case EmpireColumn::Owner:
    case EmpireColumn::Climate:
    case EmpireColumn::ColonistAttitude:
    case EmpireColumn::NativeAttitude:
        return false;
    default:
        return true;
    }
}

std::string EmpireCellText(const EmpireRow& row, EmpireColumn column, const NumberFormat& format) {
    switch (column) {
    case EmpireColumn::Name:
        return Windows1252ToUtf8(row.Name);
    case EmpireColumn::Owner:
        // The clamp keeps the index inside the table: a negative owner reads the first entry and
        // one too large the last. Sorting still uses the unclamped number.
        return kRaceTable[static_cast<size_t>(std::clamp<int16_t>(row.Owner, 0, kRaceCount - 1))];
    case EmpireColumn::Climate:
        return ClimateName(row.Temperature);
    case EmpireColumn::ColonistAttitude:
        return DetermineAttitude(row.ColonistHappiness).Word;
    case EmpireColumn::NativeAttitude:
        // Repeats the no-natives rule of Value, because this text is made from the happiness
        // directly and never meets kEmpty.
        return row.HasNatives ? DetermineAttitude(row.NativeHappiness).Word : std::string();
    case EmpireColumn::PlanetNumber:
    case EmpireColumn::Temperature:
    case EmpireColumn::ColonistHappiness:
    case EmpireColumn::NativeHappiness:
    case EmpireColumn::AdvisedColonistTax:
    case EmpireColumn::AdvisedNativeTax: {
        const int64_t v = Value(row, column);
        return v == kEmpty ? std::string() : P(v);
    }
    default: {
        const int64_t v = Value(row, column);
        return v == kEmpty ? std::string() : FormatGrouped(v, format);
    }
    }
}

bool EmpireRowLess(const EmpireRow& a, const EmpireRow& b, EmpireColumn column) {
    if (column == EmpireColumn::Name) {
        // NameLess is asked both ways because only two refusals mean equal names. "Vega" at record
        // 7 and "VEGA" at record 3 tie, so record 3 goes first.
        if (NameLess(a.Name, b.Name)) {
            return true;
        }
        if (NameLess(b.Name, a.Name)) {
            return false;
        }
    } else {
        const int64_t va = Value(a, column);
        const int64_t vb = Value(b, column);
        // Compared rather than subtracted, since a difference involving kEmpty could overflow. Two
        // blank cells are equal and fall through to the record index.
        if (va != vb) {
            return va < vb;
        }
    }
    // Record indices differ between rows of one table, so no two rows tie and even an unstable
    // sort gives a repeatable order. Swapping the arguments for a descending sort reverses this
    // tie-break too.
    return a.Record < b.Record;
}

} // namespace sky
