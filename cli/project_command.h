// `skyvellum-calc project DATABASE --names PLANET.NM`: every planet of a planetary database carried
// forward turn by turn through the economic model, each chosen as the simulator chooses a planet, with
// the host's settings as options; one row per planet and turn, written as it is made (only --sort keeps
// the rows, since it cannot write the first before it has seen the last).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/projection_output.h"
#include "cli/subcommand.h"
#include "economics/core/economic_fields.h"

namespace sky::cli {

// The host's settings start from the simulator's defaults.
struct ProjectOptions {
    std::string Database;
    std::string Names;
    bool ClimateLimits = EconomicFieldNamed("ClimateLimitsPopulation").Default == 1;
    int16_t DeathRate = static_cast<int16_t>(EconomicFieldNamed("ClimateDeathRate").Default);
    bool EatSupplies = EconomicFieldNamed("ColonistsEatSupplies").Default == 1;
    bool Hiss = EconomicFieldNamed("HissMissionEnabled").Default == 1;
    int16_t HissEffect = static_cast<int16_t>(EconomicFieldNamed("HissEffect").Default);
    int16_t ShipsHissing = static_cast<int16_t>(EconomicFieldNamed("ShipsHissing").Default);
    std::optional<int16_t> Owner;
    int32_t Turns = 1;
    bool Advise = false;
    RowFormat Format = RowFormat::Table;
    std::optional<size_t> SortColumn;
};

// Reads both files, then writes the rows to `out`. A file that cannot be read is named in `errors` with
// kExitFileError before anything is written, as is output that cannot be written.
int RunProject(const ProjectOptions& options, std::ostream& out, std::ostream& errors);

FileSubcommand AddProjectSubcommand(CLI::App& app);

} // namespace sky::cli
