// The columns of the projection's rows; see projection_rows.h.
#include "cli/projection_rows.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "economics/core/attitude.h"
#include "economics/core/climate.h"
#include "shell/core/windows_1252.h"

namespace sky::cli {

using K = ColumnKind;

// The widths hold the widest value of each field's range: populations to 25,000,000, 32-bit amounts of
// minerals, happiness from -200, turn numbers to 100.
const std::vector<Column> kProjectionColumns = {
    {"Turn", K::Number, 3},
    {"PlanetNumber", K::Number, 6},
    {"PlanetName", K::PlanetName, 20},
    {"ColonistRace", K::Number, 2},
    {"Temperature", K::Number, 3},
    {"ClimateName", K::Climate, 8},
    {"ColonistPopulation", K::Number, 8},
    {"MaxColonists", K::Number, 8},
    {"NativePopulation", K::Number, 8},
    {"ColonistIncome", K::Number, 7},
    {"NativeIncome", K::Number, 7},
    {"TotalIncome", K::Number, 7},
    {"ColonistHappiness", K::Number, 4},
    {"ColonistAttitude", K::Attitude, 10},
    {"NewColonistHappiness", K::Number, 4},
    {"ColonistNewAttitude", K::Attitude, 10},
    {"NativeHappiness", K::Number, 4},
    {"NativeAttitude", K::Attitude, 10},
    {"NewNativeHappiness", K::Number, 4},
    {"NativeNewAttitude", K::Attitude, 10},
    {"ColonistGrowthClans", K::Number, 7},
    {"NativeGrowthClans", K::Number, 7},
    {"Supplies", K::Number, 5},
    {"NewSupplies", K::Number, 6},
    {"NeutroniumMined", K::Number, 5},
    {"NeutroniumLeftInGround", K::Number, 10},
    {"DuraniumMined", K::Number, 5},
    {"DuraniumLeftInGround", K::Number, 10},
    {"TritaniumMined", K::Number, 5},
    {"TritaniumLeftInGround", K::Number, 10},
    {"MolybdenumMined", K::Number, 5},
    {"MolybdenumLeftInGround", K::Number, 10},
    // The stops found up to the row: the first turn each happened in, 0 while it has not. A planet's last
    // row holds what its whole projection found.
    {"ColonistsAtMaximum", K::Number, 3},
    {"ColonistsRiot", K::Number, 3},
    {"NativesRiot", K::Number, 3},
    {"NeutroniumRunsOut", K::Number, 3},
    {"DuraniumRunsOut", K::Number, 3},
    {"TritaniumRunsOut", K::Number, 3},
    {"MolybdenumRunsOut", K::Number, 3},
    // The planet's advice, the same in each of its rows.
    {"AdvisedColonistTax", K::OptionalNumber, 3},
    {"AdvisedNativeTax", K::OptionalNumber, 3},
    {"AdvisedColonistIncome", K::Number, 7},
    {"AdvisedNativeIncome", K::Number, 7},
    {"AdvisedTotalIncome", K::Number, 7},
    {"AdvisedColonistIncomeOverTurns", K::Number, 10},
    {"AdvisedNativeIncomeOverTurns", K::Number, 10},
};

namespace {

// This has to equal the number of advised entries that close kProjectionColumns and the number of
// values FillRow appends for an advice. The table has 46 columns, so 39 are left when no advice is
// asked for.
constexpr size_t kAdvisedColumns = 7;

// Brings a sum over many turns into the 32 bits of a row's value: 3,000,000,000 becomes
// 2,147,483,647 instead of wrapping round to a negative number.
int32_t Clamped(int64_t value) {
    // The floor is one above INT32_MIN because that value is kNoValue, so a clamped sum can never
    // be mistaken for a missing one.
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min() + 1,
                                                    std::numeric_limits<int32_t>::max()));
}

// Cuts the trailing spaces only, so "Earth   " gives "Earth" and leading spaces stay. A name that
// is empty or all spaces gives an empty view. The result points into `name` and must be used while
// that string lives.
std::string_view Trimmed(const std::string& name) {
    const size_t end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string_view() : std::string_view(name).substr(0, end + 1);
}

// Compares byte by byte after lowering each byte, and a name that is the beginning of another
// comes first. It must stay a strict "less", false for equal names, because std::stable_sort
// relies on that.
bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, and the bytes of non-ASCII
        // UTF-8 letters are negative where char is signed, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

// Leaves out the advice by cutting the tail of the list, which works only while the advised
// columns stay last.
size_t ColumnsShown(bool advise) {
    return advise ? kProjectionColumns.size() : kProjectionColumns.size() - kAdvisedColumns;
}

// Searches the advised columns too, so the index found may be at or beyond ColumnsShown(false). A
// caller has to check that before using it on rows made without advice.
std::optional<size_t> FindColumn(std::string_view name) {
    for (size_t i = 0; i < kProjectionColumns.size(); ++i) {
        const std::string_view candidate = kProjectionColumns[i].Name;
        // The lengths are compared first because std::equal reads as many characters of `name` as
        // the candidate has, and a shorter `name` would be read past its end.
        if (candidate.size() == name.size() &&
            std::equal(candidate.begin(), candidate.end(), name.begin(), [](char x, char y) {
                return std::tolower(static_cast<unsigned char>(x)) ==
                       std::tolower(static_cast<unsigned char>(y));
            })) {
            return i;
        }
    }
    return std::nullopt;
}

// Fills `row` by position: the value at index i belongs to kProjectionColumns[i], so a column
// added, removed or moved there needs the same change here. The row's former content is replaced,
// which lets a caller use one row again and again.
void FillRow(const PlanetProjection& projection, int16_t planetNumber, const TaxAdvice* advice, int32_t turns,
             ProjectionRow& row) {
    const EconomicState& s = projection.Row();
    const ProjectionStops& stops = projection.Stops();
    // A number stands twice where two columns show it differently: the planet number also stands
    // for the name, the temperature for the climate, and each happiness for its attitude word.
    row.assign({
        projection.Turn(),
        planetNumber,
        planetNumber,
        s.ColonistRace,
        s.Temperature,
        s.Temperature,
        s.ColonistPopulation,
        s.MaxColonists,
        s.NativePopulation,
        s.ColonistIncome,
        s.NativeIncome,
        s.TotalIncome,
        s.ColonistHappiness,
        s.ColonistHappiness,
        s.NewColonistHappiness,
        s.NewColonistHappiness,
        s.NativeHappiness,
        s.NativeHappiness,
        s.NewNativeHappiness,
        s.NewNativeHappiness,
        s.ColonistGrowthClans,
        s.NativeGrowthClans,
        s.Supplies,
        s.NewSupplies,
        s.NeutroniumMined,
        projection.LeftInGround(Mineral::Neutronium),
        s.DuraniumMined,
        projection.LeftInGround(Mineral::Duranium),
        s.TritaniumMined,
        projection.LeftInGround(Mineral::Tritanium),
        s.MolybdenumMined,
        projection.LeftInGround(Mineral::Molybdenum),
        stops.ColonistsAtMaximum,
        stops.ColonistsRiot,
        stops.NativesRiot,
        stops.RunsOut(Mineral::Neutronium),
        stops.RunsOut(Mineral::Duranium),
        stops.RunsOut(Mineral::Tritanium),
        stops.RunsOut(Mineral::Molybdenum),
    });
    // Without advice the row ends after 39 values, and an advised column's index would lie outside
    // it.
    if (advice != nullptr) {
        // The presence of a rate is tested, not its value, so an advised rate of 0 is still shown
        // as 0.
        row.push_back(advice->ColonistTax ? *advice->ColonistTax : kNoValue);
        row.push_back(advice->NativeTax ? *advice->NativeTax : kNoValue);
        row.push_back(advice->ColonistIncome);
        row.push_back(advice->NativeIncome);
        row.push_back(advice->TotalIncome);
        // Over one turn the sums are the first turn's incomes.
        row.push_back(turns > 1 ? Clamped(advice->ColonistIncomeOverTurns) : advice->ColonistIncome);
        row.push_back(turns > 1 ? Clamped(advice->NativeIncomeOverTurns) : advice->NativeIncome);
    }
}

// Slot 0 stays empty so that a planet number is its own index.
ShownNames::ShownNames(const PlanetNameTable& names) {
    for (size_t n = 1; n < names_.size(); ++n) {
        names_[n] = Windows1252ToUtf8(Trimmed(names[n]));
    }
}

// The range is checked before the cast, since a negative number would turn into a huge index. The
// view stays valid as long as this object does.
std::string_view ShownNames::Of(int32_t planetNumber) const {
    if (planetNumber < 1 || planetNumber > kPlanetNameCount) {
        return {};
    }
    return names_[static_cast<size_t>(planetNumber)];
}

// Only an OptionalNumber column shows kNoValue as empty text; a plain Number column would print it
// as -2147483648.
std::string CellText(const Column& column, int32_t value, const ShownNames& names) {
    switch (column.Kind) {
    case ColumnKind::Number:
        return std::to_string(value);
    case ColumnKind::OptionalNumber:
        return value == kNoValue ? std::string() : std::to_string(value);
    case ColumnKind::PlanetName:
        return std::string(names.Of(value));
    case ColumnKind::Climate:
        return ClimateBandOf(static_cast<int16_t>(value)).Name;
    case ColumnKind::Attitude:
        return DetermineAttitude(static_cast<int16_t>(value)).Word;
    }
    // No enumerator gets here; the line gives the function a result on every path.
    return {};
}

// `column` is not checked: it must be an index into kProjectionColumns, and each row must be long
// enough to have it.
void SortRows(std::vector<ProjectionRow>& rows, size_t column, const ShownNames& names) {
    // The row holds a planet number here, so the names have to be looked up: planet 2 "Alpha" goes
    // before planet 1 "Zeta".
    if (kProjectionColumns[column].Kind == ColumnKind::PlanetName) {
        std::stable_sort(rows.begin(), rows.end(), [&](const ProjectionRow& a, const ProjectionRow& b) {
            return LessIgnoringCase(names.Of(a[column]), names.Of(b[column]));
        });
        return;
    }
    // Climate and attitude columns are ordered by the temperature or happiness behind the word,
    // not by alphabet. A missing advised rate comes first, as kNoValue is the lowest 32-bit value.
    std::stable_sort(rows.begin(), rows.end(), [column](const ProjectionRow& a, const ProjectionRow& b) {
        return a[column] < b[column];
    });
}

} // namespace sky::cli
