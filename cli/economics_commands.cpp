// The economics subcommands of skyvellum-calc: `economics` projects one turn of a planet with the
// economic model, `population` runs the population optimizer, `fighters` the free fighter tool, and
// `planets DATABASE --names PLANET.NM` lists the records of a planetary database with their names. Inputs
// are the fields of the tools' records, checked against the ranges their windows' controls allow.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/json_input.h"
#include "cli/json_reader.h"
#include "cli/output_check.h"
#include "cli/subcommand.h"
#include "economics/core/economic_choices.h"
#include "economics/core/economic_display.h"
#include "economics/core/economic_fields.h"
#include "economics/core/economic_model.h"
#include "economics/core/free_fighter_fields.h"
#include "economics/core/free_fighters.h"
#include "economics/core/natives.h"
#include "economics/core/planet_database.h"
#include "economics/core/population_optimizer.h"
#include "economics/core/population_optimizer_fields.h"
#include "economics/core/tax_advisor.h"
#include "shell/core/shared_state.h"
#include "shell/core/windows_1252.h"

namespace sky {

// A planet record's numbers go into the JSON as the numbers they hold.
template <typename Json, typename Number> void to_json(Json& j, const LittleEndian<Number>& number) {
    j = static_cast<Number>(number);
}

} // namespace sky

namespace sky::cli {

namespace {

// A field that is left as it is when the object does not give it; -1 lies outside every such field's range.
template <typename Int> struct Given {
    Int Value = -1;
    bool Present() const { return Value != -1; }
    Int Or(Int otherwise) const { return Present() ? Value : otherwise; }
};
static_assert(EconomicFieldNamed("RaceTaxModifier").Low > -1, "-1 marks a modifier that was not given");
static_assert(EconomicFieldNamed("NativeGovernment").Low > -1, "-1 marks a government that was not given");

// The choices as the simulator makes them when it shows a planet: the colonist race brings its tax
// modifier, which the object may then set on its own as the modifier bar does; the native race settles
// the government the object gives (none for "No Natives", "Anarchy" for natives without one, since natives
// always have some rule), and the government its tax factor.
void ApplyChoices(EconomicState& s, Given<int16_t> modifier, Given<int16_t> government) {
    ChooseColonistRace(s, s.ColonistRace);
    if (modifier.Present()) {
        s.RaceTaxModifier = modifier.Value;
    }
    s.NativeGovernment = government.Or(s.NativeGovernment);
    if (!ChooseNativeRace(s, s.NativeRace)) {
        ChooseNativeGovernment(s, s.NativeGovernment);
    }
}

void WriteEconomicState(const EconomicState& s, JsonWriter& out) {
    out.StartObject();
    out.Field("PlanetName", Windows1252ToUtf8(s.PlanetName));
    out.Field("ClimateLimitsPopulation", s.ClimateLimitsPopulation);
    out.Field("ClimateDeathRate", s.ClimateDeathRate);
    out.Field("ColonistsEatSupplies", s.ColonistsEatSupplies);
    out.Field("Temperature", s.Temperature);
    out.Field("ClimateName", s.ClimateName);
    out.Field("Mines", s.Mines);
    out.Field("MaxMines", s.MaxMines);
    out.Field("Factories", s.Factories);
    out.Field("MaxFactories", s.MaxFactories);
    out.Field("Supplies", s.Supplies);
    out.Field("BovinoidSupplies", s.BovinoidSupplies);
    out.Field("NeutroniumDensity", s.NeutroniumDensity);
    out.Field("DuraniumDensity", s.DuraniumDensity);
    out.Field("TritaniumDensity", s.TritaniumDensity);
    out.Field("MolybdenumDensity", s.MolybdenumDensity);
    out.Field("RaceMiningRate", s.RaceMiningRate);
    out.Field("NativeMiningRate", s.NativeMiningRate);
    out.Field("ColonistRace", s.ColonistRace);
    out.Field("ColonistPopulation", s.ColonistPopulation);
    out.Field("ColonistClans", s.ColonistClans);
    out.Field("ColonistPercentOfMax", s.ColonistPercentOfMax);
    out.Field("MaxColonists", s.MaxColonists);
    out.Field("RaceTaxModifier", s.RaceTaxModifier);
    out.Field("ColonistTax", s.ColonistTax);
    out.Field("ColonistIncome", s.ColonistIncome);
    out.Field("ColonistHappiness", s.ColonistHappiness);
    out.Field("ColonistAttitude", s.ColonistAttitude);
    out.Field("NativeRace", s.NativeRace);
    out.Field("NativeGovernment", s.NativeGovernment);
    out.Field("NativePopulation", s.NativePopulation);
    out.Field("NativeClans", s.NativeClans);
    out.Field("NativePercentOfMax", s.NativePercentOfMax);
    out.Field("MaxNatives", s.MaxNatives);
    out.Field("NativeTax", s.NativeTax);
    out.Field("GovernmentTaxFactor", s.GovernmentTaxFactor);
    out.Field("NativeIncome", s.NativeIncome);
    out.Field("NativeHappiness", s.NativeHappiness);
    out.Field("NativeAttitude", s.NativeAttitude);
    out.Field("HissMissionEnabled", s.HissMissionEnabled);
    out.Field("HissEffect", s.HissEffect);
    out.Field("ShipsHissing", s.ShipsHissing);
    out.Field("TotalIncome", s.TotalIncome);
    out.Field("NewSupplies", s.NewSupplies);
    out.Field("NewColonistHappiness", s.NewColonistHappiness);
    out.Field("ColonistHappinessChange", s.ColonistHappinessChange);
    out.Field("ColonistNewAttitude", s.ColonistNewAttitude);
    out.Field("NewNativeHappiness", s.NewNativeHappiness);
    out.Field("NativeHappinessChange", s.NativeHappinessChange);
    out.Field("NativeNewAttitude", s.NativeNewAttitude);
    out.Field("ColonistGrowth", s.ColonistGrowth);
    out.Field("ColonistGrowthClans", s.ColonistGrowthClans);
    out.Field("NativeGrowth", s.NativeGrowth);
    out.Field("NativeGrowthClans", s.NativeGrowthClans);
    out.Field("NeutroniumMined", s.NeutroniumMined);
    out.Field("DuraniumMined", s.DuraniumMined);
    out.Field("TritaniumMined", s.TritaniumMined);
    out.Field("MolybdenumMined", s.MolybdenumMined);
    out.Field("NeutroniumInGround", s.NeutroniumInGround);
    out.Field("NeutroniumOnSurface", s.NeutroniumOnSurface);
    out.Field("DuraniumInGround", s.DuraniumInGround);
    out.Field("DuraniumOnSurface", s.DuraniumOnSurface);
    out.Field("TritaniumInGround", s.TritaniumInGround);
    out.Field("TritaniumOnSurface", s.TritaniumOnSurface);
    out.Field("MolybdenumInGround", s.MolybdenumInGround);
    out.Field("MolybdenumOnSurface", s.MolybdenumOnSurface);
    out.EndObject();
}

// Reads the state an input object describes into `s`, whose name tables are filled: the simulator's
// opening values, with each field the object gives. Unless `rawModel` is set, the choices are then made as
// the window's lists make them (ApplyChoices). Every other field of the state is a result, which the model
// settles whatever it held before, so one state can serve object after object, as the window's does.
void ReadEconomicState(const InputObject& input, bool rawModel, EconomicState& s) {
    InitializeValues(s, 0);

    JsonInput in(input);
    // The planet's name is the one text input.
    if (const Json* name = in.Find("PlanetName")) {
        if (!name->is_string()) {
            throw InputError("field PlanetName must be a text, not " + Describe(*name));
        }
        s.PlanetName = Utf8ToWindows1252(name->get<std::string>());
    }
    Given<int16_t> modifier;
    Given<int16_t> government;
    // The two fields that a choice may settle are held apart until the choices are made.
    static constexpr const EconomicField* kModifier = &EconomicFieldNamed("RaceTaxModifier");
    static constexpr const EconomicField* kGovernment = &EconomicFieldNamed("NativeGovernment");
    for (const EconomicField& field : kEconomicFields) {
        if (&field == kModifier) {
            in.Integer(field, modifier.Value);
        } else if (&field == kGovernment) {
            in.Integer(field, government.Value);
        } else {
            in.Field(field, s);
        }
    }
    in.RejectUnknownKeys();

    if (rawModel) {
        // Every field as given, and the opening value for every other.
        s.RaceTaxModifier = modifier.Or(s.RaceTaxModifier);
        s.NativeGovernment = government.Or(s.NativeGovernment);
    } else {
        ApplyChoices(s, modifier, government);
    }
}

EconomicState ReadEconomicState(const InputObject& input, bool rawModel) {
    EconomicState s;
    FillNameTables(s);
    ReadEconomicState(input, rawModel, s);
    return s;
}

// Kept from one object to the next, as the window keeps them: the state with its name tables filled once,
// and the texts, which the display rewrites in place instead of making the whole list anew for every
// object; their control names are quoted once.
struct KeptAnswer {
    KeptAnswer() { FillNameTables(State); }
    EconomicState State;
    ControlTexts Texts;
    TextKeys Keys;
};

void Economics(const InputObject& input, bool rawModel, const NumberFormat& format, KeptAnswer& kept,
               JsonWriter& out) {
    EconomicState& s = kept.State;
    ReadEconomicState(input, rawModel, s);
    const EconomicColours colours = CalculateEconomics(s);
    DisplayValues(s, format, kept.Texts);

    out.StartObject();
    out.Key("state");
    WriteEconomicState(s, out);
    out.Key("colours");
    out.StartObject();
    out.Field("lblClimate", colours.lblClimate.Hex());
    out.Field("lblColonistAttitude", colours.lblColonistAttitude.Hex());
    out.Field("lblNativeAttitude", colours.lblNativeAttitude.Hex());
    out.Field("lblColonistNewAttitude", colours.lblColonistNewAttitude.Hex());
    out.Field("lblNativeNewAttitude", colours.lblNativeNewAttitude.Hex());
    out.Field("lblColonistGrowth", colours.lblColonistGrowth.Hex());
    out.Field("lblColonistGrowthClans", colours.lblColonistGrowthClans.Hex());
    out.EndObject();
    out.Key("texts");
    kept.Keys.Write(kept.Texts, out);
    out.EndObject();
}

// The advice for the state an object describes, under the names the projection's columns use.
void Advise(const InputObject& input, bool rawModel, int32_t turns, JsonWriter& out) {
    const EconomicState s = ReadEconomicState(input, rawModel);
    const TaxAdvice advice = turns > 1 ? AdviseTaxOverTurns(s, turns) : AdviseTax(s);
    const auto rate = [&out](const char* key, const std::optional<int16_t>& value) {
        out.Key(key);
        if (value) {
            out.Int(*value);
        } else {
            out.Null();
        }
    };
    out.StartObject();
    rate("AdvisedColonistTax", advice.ColonistTax);
    rate("AdvisedNativeTax", advice.NativeTax);
    out.Field("AdvisedColonistIncome", advice.ColonistIncome);
    out.Field("AdvisedNativeIncome", advice.NativeIncome);
    out.Field("AdvisedTotalIncome", advice.TotalIncome);
    // Over one turn the sums are the first turn's incomes.
    out.Field("AdvisedColonistIncomeOverTurns",
              turns > 1 ? advice.ColonistIncomeOverTurns : advice.ColonistIncome);
    out.Field("AdvisedNativeIncomeOverTurns", turns > 1 ? advice.NativeIncomeOverTurns : advice.NativeIncome);
    out.EndObject();
}

void AddRawModelFlag(CLI::App& command, bool& rawModel) {
    command.add_flag(
        "--raw-model", rawModel,
        "take every field as given: no tax modifier from the colonist race, no government settled "
        "by the native race");
}

void Population(const InputObject& input, const NumberFormat& format, JsonWriter& out) {
    PopOptimizerState state;
    InitializeOptimizer(state, 0);
    // The climate check box has no field of the record; the optimizer opens with it ticked.
    const OptimizerField& climate = OptimizerFieldNamed("ClimateLimitsPopulation");
    auto climateLimitsPopulation = static_cast<int16_t>(climate.Default);
    JsonInput in(input);
    in.Fields(kOptimizerFields, state);
    in.Integer(climate, climateLimitsPopulation);
    in.RejectUnknownKeys();

    CalculateClans(state, state.Temperature, climateLimitsPopulation);
    out.StartObject();
    out.Field("MaxColonistClans", state.MaxColonistClans);
    out.Key("texts");
    out.StartObject();
    out.Field("MaxClans", MaxClansText(state, format));
    out.EndObject();
    out.EndObject();
}

void Fighters(const InputObject& input, const NumberFormat&, JsonWriter& out) {
    const FreeFighterField& cargoField = FreeFighterFieldNamed("Cargo");
    auto cargo = static_cast<int16_t>(cargoField.Default);
    JsonInput in(input);
    in.Integer(cargoField, cargo);
    in.RejectUnknownKeys();

    FreeFighterState state;
    const int16_t fighters = CalculateFighters(state, cargo);
    out.StartObject();
    out.Field("FighterCount", fighters);
    out.Field("TritaniumCost", state.TritaniumCost);
    out.Field("MolybdenumCost", state.MolybdenumCost);
    out.Field("SuppliesCost", state.SuppliesCost);
    out.Key("texts");
    WriteTexts(FighterTexts(state), out);
    out.EndObject();
}

OrderedJson PlanetJson(const PlanetRecord& r, const PlanetNameTable& names) {
    OrderedJson out;
    out["Owner"] = r.Owner;
    out["PlanetNumber"] = r.PlanetNumber;
    out["FriendlyCode"] = Windows1252ToUtf8(std::string(FriendlyCodeText(r)));
    out["Mines"] = r.Mines;
    out["Factories"] = r.Factories;
    out["Unknown11"] = r.Unknown11;
    out["NeutroniumOnSurface"] = r.NeutroniumOnSurface;
    out["TritaniumOnSurface"] = r.TritaniumOnSurface;
    out["DuraniumOnSurface"] = r.DuraniumOnSurface;
    out["MolybdenumOnSurface"] = r.MolybdenumOnSurface;
    out["ColonistClans"] = r.ColonistClans;
    out["Supplies"] = r.Supplies;
    out["Unknown37"] = r.Unknown37;
    out["NeutroniumInGround"] = r.NeutroniumInGround;
    out["TritaniumInGround"] = r.TritaniumInGround;
    out["DuraniumInGround"] = r.DuraniumInGround;
    out["MolybdenumInGround"] = r.MolybdenumInGround;
    out["NeutroniumDensity"] = r.NeutroniumDensity;
    out["TritaniumDensity"] = r.TritaniumDensity;
    out["DuraniumDensity"] = r.DuraniumDensity;
    out["MolybdenumDensity"] = r.MolybdenumDensity;
    out["ColonistTax"] = r.ColonistTax;
    out["NativeTax"] = r.NativeTax;
    out["ColonistHappiness"] = r.ColonistHappiness;
    out["NativeHappiness"] = r.NativeHappiness;
    out["NativeGovernment"] = r.NativeGovernment;
    out["NativeClans"] = r.NativeClans;
    out["NativeRace"] = r.NativeRace;
    out["TemperatureCode"] = r.TemperatureCode;
    out["Unknown83"] = r.Unknown83;
    // A planet number outside 1..500 has no name in PLANET.NM.
    if (r.PlanetNumber >= 1 && r.PlanetNumber <= kPlanetNameCount) {
        out["Name"] = Windows1252ToUtf8(names[r.PlanetNumber]);
    } else {
        out["Name"] = nullptr;
    }
    return out;
}

int ListPlanets(const std::string& databasePath, const std::string& namesPath) {
    PlanetTable planets;
    if (Status status = ReadPlanetDatabaseFile(databasePath, planets); !status) {
        std::cerr << "skyvellum-calc planets: " << status.Message << "\n";
        return kExitFileError;
    }
    PlanetNameTable names;
    if (Status status = ReadPlanetNamesFile(namesPath, names); !status) {
        std::cerr << "skyvellum-calc planets: " << status.Message << "\n";
        return kExitFileError;
    }
    OrderedJson out;
    out["PlanetCount"] = planets.size();
    out["Planets"] = OrderedJson::array();
    for (const PlanetRecord& planet : planets) {
        out["Planets"].push_back(PlanetJson(planet, names));
    }
    if (std::string problem = WriteLineAndFlush(std::cout, out.dump()); !problem.empty()) {
        std::cerr << "skyvellum-calc planets: " << problem << "\n";
        return kExitFileError;
    }
    return kExitOk;
}

} // namespace

std::vector<StreamSubcommand> EconomicsSubcommands() {
    // The options' values, filled when the command line is read and read by the handlers.
    auto rawModel = std::make_shared<bool>(false);
    auto adviseRawModel = std::make_shared<bool>(false);
    auto turns = std::make_shared<int32_t>(1);
    return {
        {"economics",
         "Planetary economic simulator: one turn of a planet's taxes, happiness, growth, supplies and "
         "mining.",
         [kept = std::make_shared<KeptAnswer>(), rawModel](const InputObject& input,
                                                           const NumberFormat& format, JsonWriter& out) {
             Economics(input, *rawModel, format, *kept, out);
         },
         [rawModel](CLI::App& command) { AddRawModelFlag(command, *rawModel); }},
        {"advise",
         "Tax advisor: the highest colonist and native tax rates whose people's happiness does not fall, for "
         "the next turn or over --turns turns, with the incomes at those rates.",
         [rawModel = adviseRawModel, turns](const InputObject& input, const NumberFormat&, JsonWriter& out) {
             Advise(input, *rawModel, *turns, out);
         },
         [rawModel = adviseRawModel, turns](CLI::App& command) {
             AddRawModelFlag(command, *rawModel);
             command.add_option("--turns", *turns, "turns the happiness must hold over")
                 ->check(CLI::Range(1, 100))
                 ->default_str("1");
         }},
        {"population",
         "Population optimizer: the most colonist clans a planet's climate supports for a race.", Population,
         nullptr},
        {"fighters",
         "Free fighter tool: fighters in free cargo space and their Tritanium, Molybdenum and supplies.",
         Fighters, nullptr},
    };
}

FileSubcommand AddPlanetsSubcommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "planets", "List the planets of a planetary database file with their names from PLANET.NM.");
    auto databasePath = std::make_shared<std::string>();
    auto namesPath = std::make_shared<std::string>();
    command->add_option("DATABASE", *databasePath, "the planetary database file")->required();
    command->add_option("--names", *namesPath, "the planet names file PLANET.NM")->required();
    return {command, [databasePath, namesPath](const NumberFormat&) {
                return ListPlanets(*databasePath, *namesPath);
            }};
}

} // namespace sky::cli
