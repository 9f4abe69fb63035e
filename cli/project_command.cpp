// The project subcommand; see project_command.h.
#include "cli/project_command.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

#include "cli/message_text.h"
#include "economics/core/database_projection.h"
#include "economics/core/economic_model.h"
#include "economics/core/planet_database.h"
#include "economics/core/tax_advisor.h"

namespace sky::cli {

namespace {

constexpr const char* kWho = "skyvellum-calc project: ";

// The options are written last, so that they stand over whatever FillNameTables and
// InitializeValues have put in the same fields. The switches become 1 or 0, the same convention by
// which ProjectOptions reads its defaults.
EconomicState HostSettings(const ProjectOptions& options) {
    EconomicState base;
    FillNameTables(base);
    InitializeValues(base, 0);
    base.ClimateLimitsPopulation = options.ClimateLimits ? 1 : 0;
    base.ClimateDeathRate = options.DeathRate;
    base.ColonistsEatSupplies = options.EatSupplies ? 1 : 0;
    base.HissMissionEnabled = options.Hiss ? 1 : 0;
    base.HissEffect = options.HissEffect;
    base.ShipsHissing = options.ShipsHissing;
    return base;
}

// The advice covers the same number of turns as the projection: with --turns 10 the rates are
// sought over ten turns, with --turns 1 for the single turn alone.
TaxAdvice AdviceFor(const EconomicState& planet, int32_t turns) {
    return turns > 1 ? AdviseTaxOverTurns(planet, turns) : AdviseTax(planet);
}

} // namespace

// The database is read before the names, so when both are bad only the database is reported.
// Nothing reaches `out` until both tables are loaded; from then on rows go straight to the writer,
// or into `kept` when a sort column is set.
int RunProject(const ProjectOptions& options, std::ostream& out, std::ostream& errors) {
    PlanetTable planets;
    if (Status status = ReadPlanetDatabaseFile(options.Database, planets); !status) {
        errors << kWho << MessageText(status.Message) << "\n";
        return kExitFileError;
    }
    PlanetNameTable names;
    if (Status status = ReadPlanetNamesFile(options.Names, names); !status) {
        errors << kWho << MessageText(status.Message) << "\n";
        return kExitFileError;
    }
    if (options.Owner) {
        // Filtering comes before the projection, so the record numbers handed to the callback
        // below count the planets that remain. An Owner of 0 is a real filter; only an unset Owner
        // keeps every planet.
        std::erase_if(planets, [owner = *options.Owner](const PlanetRecord& r) { return r.Owner != owner; });
    }

    const size_t columns = ColumnsShown(options.Advise);
    // The writer holds references to `shown` and `out`, not copies. `shown` is declared before it
    // and so is destroyed after it.
    const ShownNames shown(names);
    std::unique_ptr<RowWriter> writer = MakeRowWriter(options.Format, columns, shown, out);
    writer->Begin();
    // One row is refilled for each turn instead of being built anew; whatever must outlast the
    // callback has to be copied.
    ProjectionRow row;
    std::vector<ProjectionRow> kept;
    TaxAdvice advice;
    ProjectDatabase(HostSettings(options), planets, names, options.Turns,
                    [&](size_t record, const PlanetProjection& projection) {
                        // The first row's state is the planet as chosen, before any turn is carried.
                        if (options.Advise && projection.Turn() == 1) {
                            // Worked out once for each planet, then kept in `advice` outside the
                            // callback, so the planet's later turns repeat the rates found from
                            // its starting state.
                            advice = AdviceFor(projection.Row(), options.Turns);
                        }
                        // `record` indexes the filtered table, so `planets` must not change while
                        // ProjectDatabase runs. A null advice pointer tells FillRow that no advice
                        // was asked for.
                        FillRow(projection, planets[record].PlanetNumber, options.Advise ? &advice : nullptr,
                                options.Turns, row);
                        if (options.SortColumn) {
                            kept.push_back(row);
                        } else {
                            writer->Row(row);
                        }
                        // Output that fails cuts every planet left to its first turn: nothing more is
                        // projected into a stream that takes nothing.
                        return static_cast<bool>(out);
                    });
    // The header has already gone out through Begin, so sorting touches the data rows only.
    // SortRows gets the same `shown` that the writer prints names from.
    if (options.SortColumn) {
        SortRows(kept, *options.SortColumn, shown);
        for (const ProjectionRow& r : kept) {
            writer->Row(r);
        }
    }
    // Rows may still sit in the stream's buffer, where a full disk goes unnoticed; the flush
    // brings the failure out before the state is tested. Returning kExitFileError also keeps main
    // from reporting the same failure a second time.
    out.flush();
    if (!out) {
        errors << kWho << "the rows could not be written to standard output\n";
        return kExitFileError;
    }
    return kExitOk;
}

// Registration and execution are apart: here the options are only bound to variables, and the
// returned function does the work once main has parsed the command line and found this subcommand
// chosen.
FileSubcommand AddProjectSubcommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "project", "Carry every planet of a planetary database forward turn by turn with the economic model: "
                   "one row per planet and turn.");
    // CLI11 writes into these variables by reference during parsing, after this function has
    // returned. The returned function shares their ownership, so the FileSubcommand must be kept
    // alive until parsing and running are done.
    auto options = std::make_shared<ProjectOptions>();
    // The words as given, turned into the options' values once the command line is read.
    const auto word = [](bool on) { return std::string(on ? "on" : "off"); };
    struct Words {
        std::string ClimateLimits;
        std::string EatSupplies;
        std::string Hiss;
        std::string Format = "table";
        std::string Sort;
    };
    // The words are seeded from the options' defaults because the returned function reads them
    // back whether or not the user gave them. Left empty, an option not given would compare
    // unequal to "on" and be switched off.
    auto words = std::make_shared<Words>();
    words->ClimateLimits = word(options->ClimateLimits);
    words->EatSupplies = word(options->EatSupplies);
    words->Hiss = word(options->Hiss);
    // A host setting takes the range of its input, and shows the simulator's default.
    const auto setting = [](CLI::Option* option, const EconomicField& field) {
        // default_str changes only what the help shows; the value used when the option is absent
        // is the one ProjectOptions starts with. Both come from the same economic field, so they
        // agree.
        return option->check(CLI::Range(field.Low, field.High))->default_str(std::to_string(field.Default));
    };
    // Matches the exact words only, so "ON" or "yes" is a parse error, and the later comparison
    // with "on" needs no third case.
    const auto onOff = CLI::IsMember({"on", "off"});

    command->add_option("DATABASE", options->Database, "the planetary database file")->required();
    command->add_option("--names", options->Names, "the planet names file PLANET.NM")->required();
    command->add_option("--climate-limits", words->ClimateLimits, "climate limits the population: on|off")
        ->check(onOff)
        ->default_str(words->ClimateLimits);
    setting(command->add_option("--death-rate", options->DeathRate, "climate death rate in percent"),
            EconomicFieldNamed("ClimateDeathRate"));
    command->add_option("--eat-supplies", words->EatSupplies, "colonists eat supplies: on|off")
        ->check(onOff)
        ->default_str(words->EatSupplies);
    command->add_option("--hiss", words->Hiss, "ships on the hiss mission: on|off")
        ->check(onOff)
        ->default_str(words->Hiss);
    setting(command->add_option("--hiss-effect", options->HissEffect, "happiness each hissing ship adds"),
            EconomicFieldNamed("HissEffect"));
    setting(command->add_option("--ships-hissing", options->ShipsHissing, "ships hissing at the planet"),
            EconomicFieldNamed("ShipsHissing"));
    // No default is shown: left out, the value stays unset, which is different from race 0.
    command->add_option("--owner", options->Owner, "only the planets of this race")
        ->check(CLI::Range(0, kRaceCount - 1));
    command->add_option("--turns", options->Turns, "turns to carry each planet forward")
        ->check(CLI::Range(1, 100))
        ->default_str("1");
    command->add_flag("--advise", options->Advise,
                      "add the highest tax rates each people bears, with the incomes at those rates");
    command->add_option("--format", words->Format, "table, csv or jsonl (one JSON object a line)")
        ->check(CLI::IsMember({"table", "csv", "jsonl"}))
        ->default_str("table");
    command->add_option("--sort", words->Sort, "order the rows of a table or CSV by this column");
    return {command, [options, words](const NumberFormat&) {
                // Runs after parsing, when the words are final. The number format chosen by
                // --locale is not used here.
                options->ClimateLimits = words->ClimateLimits == "on";
                options->EatSupplies = words->EatSupplies == "on";
                options->Hiss = words->Hiss == "on";
                // The membership check has let through only three words, so whatever is neither
                // csv nor jsonl is table.
                options->Format = words->Format == "csv"     ? RowFormat::Csv
                                  : words->Format == "jsonl" ? RowFormat::JsonLines
                                                             : RowFormat::Table;
                const std::string& sortName = words->Sort;
                // The sort column is settled before RunProject opens a file, so a wrong name costs
                // no reading and leaves standard output empty. An empty name counts as no sorting.
                if (!sortName.empty()) {
                    if (options->Format == RowFormat::JsonLines) {
                        std::cerr << kWho
                                  << "--sort orders a table or CSV; JSON lines come planet by planet\n";
                        return kExitInputError;
                    }
                    options->SortColumn = FindColumn(sortName);
                    // FindColumn may know a column that this run does not show. Shown columns are
                    // the first ColumnsShown entries, so an index at or past that count, such as
                    // an advice column without --advise, is refused like an unknown name.
                    if (!options->SortColumn || *options->SortColumn >= ColumnsShown(options->Advise)) {
                        std::cerr << kWho << "--sort: no column " << MessageText(sortName)
                                  << "; the columns are";
                        for (size_t i = 0; i < ColumnsShown(options->Advise); ++i) {
                            std::cerr << " " << kProjectionColumns[i].Name;
                        }
                        std::cerr << "\n";
                        return kExitInputError;
                    }
                }
                return RunProject(*options, std::cout, std::cerr);
            }};
}

} // namespace sky::cli
