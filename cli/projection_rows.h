// The rows of `skyvellum-calc project`: one per planet and turn, as a fixed list of columns that the
// table, the CSV and the JSON lines all write, so that the three formats hold the same numbers under the
// same names (the simulator's field names). A row is a small array of whole numbers; the texts (the
// planet's name, the climate, the attitude words) are shown from the number they come from, so that rows
// can be kept and sorted without keeping any text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "economics/core/planet_database.h"
#include "economics/core/projection.h"
#include "economics/core/tax_advisor.h"

namespace sky::cli {

enum class ColumnKind {
    Number,
    OptionalNumber, // kNoValue shows as nothing (an advised rate no rate meets)
    PlanetName,     // a planet number, shown as its name in PLANET.NM, trimmed
    Climate,        // a temperature, shown as its climate's name
    Attitude,       // a happiness, shown as its attitude word
};

struct Column {
    std::string_view Name;
    ColumnKind Kind;
    int Width; // the table's width for the column's values, before the header is taken into account
};

inline constexpr int32_t kNoValue = INT32_MIN;

// Every column, the advised ones last; `ColumnsShown` tells how many a run writes.
extern const std::vector<Column> kProjectionColumns;
size_t ColumnsShown(bool advise);

// The index of the column named `name` (letter case ignored), or nothing.
std::optional<size_t> FindColumn(std::string_view name);

using ProjectionRow = std::vector<int32_t>;

// The values of one row: the projection's turn just made, the record's planet number, and the planet's
// advice when one was asked for.
void FillRow(const PlanetProjection& projection, int16_t planetNumber, const TaxAdvice* advice, int32_t turns,
             ProjectionRow& row);

// The planets' names as the rows show them: trimmed of their fill and turned from the game's Windows-1252
// into UTF-8, made once for a run.
class ShownNames {
public:
    explicit ShownNames(const PlanetNameTable& names);
    // The name of a planet number; none for a number outside PLANET.NM, as the simulator has it.
    std::string_view Of(int32_t planetNumber) const;

private:
    std::array<std::string, kPlanetNameCount + 1> names_;
};

// The column's value as the table and the CSV show it (and the JSON line, for a text).
std::string CellText(const Column& column, int32_t value, const ShownNames& names);

// Orders rows by one column: numbers by value, names by their text without regard to letter case. Rows
// that are equal keep their order (planet by planet, turn by turn).
void SortRows(std::vector<ProjectionRow>& rows, size_t column, const ShownNames& names);

} // namespace sky::cli
