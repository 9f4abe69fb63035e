// The economics subcommands of skyvellum-calc: `economics` projects one turn of a planet with the
// economic model, `population` runs the population optimizer, `fighters` the free fighter tool, and
// `planets DATABASE --names PLANET.NM` lists the records of a planetary database with their names. Inputs
// are the fields of the tools' records, checked against the ranges their windows' controls allow.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/json_input.h"
#include "cli/json_reader.h"
#include "cli/output_check.h"
#include "cli/subcommand.h"
#include "economics/core/economic_display.h"
#include "economics/core/economic_model.h"
#include "economics/core/free_fighters.h"
#include "economics/core/planet_database.h"
#include "economics/core/population_optimizer.h"
#include "shell/core/shared_state.h"
#include "shell/core/windows_1252.h"

namespace sky {

// A planet record's numbers go into the JSON as the numbers they hold.
template <typename Json, typename Number>
void to_json(Json& j, const LittleEndian<Number>& number) {
    j = static_cast<Number>(number);
}

} // namespace sky

namespace sky::cli {

namespace {

constexpr int64_t kMostPersons = 25000000;
// The mineral amounts have no control; any amount a planet record can hold that is not negative is taken.
constexpr int64_t kMostKilotons = 2147483647;

OrderedJson TextsJson(const ControlTexts& texts) {
    OrderedJson out = OrderedJson::object();
    for (const auto& [control, text] : texts) {
        out[control] = text;
    }
    return out;
}

OrderedJson EconomicStateJson(const EconomicState& s) {
    // Singles are written as the double of the stored single, which reads back as the same single.
    const auto single = [](float value) { return static_cast<double>(value); };
    OrderedJson out;
    out["PlanetName"] = Windows1252ToUtf8(s.PlanetName);
    out["ClimateLimitsPopulation"] = s.ClimateLimitsPopulation;
    out["ClimateDeathRate"] = s.ClimateDeathRate;
    out["ColonistsEatSupplies"] = s.ColonistsEatSupplies;
    out["Temperature"] = s.Temperature;
    out["ClimateName"] = s.ClimateName;
    out["Mines"] = s.Mines;
    out["MaxMines"] = s.MaxMines;
    out["Factories"] = s.Factories;
    out["MaxFactories"] = s.MaxFactories;
    out["Supplies"] = s.Supplies;
    out["BovinoidSupplies"] = s.BovinoidSupplies;
    out["NeutroniumDensity"] = s.NeutroniumDensity;
    out["DuraniumDensity"] = s.DuraniumDensity;
    out["TritaniumDensity"] = s.TritaniumDensity;
    out["MolybdenumDensity"] = s.MolybdenumDensity;
    out["RaceMiningRate"] = single(s.RaceMiningRate);
    out["NativeMiningRate"] = single(s.NativeMiningRate);
    out["ColonistRace"] = s.ColonistRace;
    out["ColonistPopulation"] = s.ColonistPopulation;
    out["ColonistClans"] = s.ColonistClans;
    out["ColonistPercentOfMax"] = s.ColonistPercentOfMax;
    out["MaxColonists"] = s.MaxColonists;
    out["RaceTaxModifier"] = s.RaceTaxModifier;
    out["ColonistTax"] = s.ColonistTax;
    out["ColonistIncome"] = s.ColonistIncome;
    out["ColonistHappiness"] = s.ColonistHappiness;
    out["ColonistAttitude"] = s.ColonistAttitude;
    out["NativeRace"] = s.NativeRace;
    out["NativeGovernment"] = s.NativeGovernment;
    out["NativePopulation"] = s.NativePopulation;
    out["NativeClans"] = s.NativeClans;
    out["NativePercentOfMax"] = s.NativePercentOfMax;
    out["MaxNatives"] = s.MaxNatives;
    out["NativeTax"] = s.NativeTax;
    out["GovernmentTaxFactor"] = s.GovernmentTaxFactor;
    out["NativeIncome"] = s.NativeIncome;
    out["NativeHappiness"] = s.NativeHappiness;
    out["NativeAttitude"] = s.NativeAttitude;
    out["HissMissionEnabled"] = s.HissMissionEnabled;
    out["HissEffect"] = s.HissEffect;
    out["ShipsHissing"] = s.ShipsHissing;
    out["TotalIncome"] = s.TotalIncome;
    out["NewSupplies"] = s.NewSupplies;
    out["NewColonistHappiness"] = s.NewColonistHappiness;
    out["ColonistHappinessChange"] = s.ColonistHappinessChange;
    out["ColonistNewAttitude"] = s.ColonistNewAttitude;
    out["NewNativeHappiness"] = s.NewNativeHappiness;
    out["NativeHappinessChange"] = s.NativeHappinessChange;
    out["NativeNewAttitude"] = s.NativeNewAttitude;
    out["ColonistGrowth"] = single(s.ColonistGrowth);
    out["ColonistGrowthClans"] = s.ColonistGrowthClans;
    out["NativeGrowth"] = single(s.NativeGrowth);
    out["NativeGrowthClans"] = s.NativeGrowthClans;
    out["NeutroniumMined"] = s.NeutroniumMined;
    out["DuraniumMined"] = s.DuraniumMined;
    out["TritaniumMined"] = s.TritaniumMined;
    out["MolybdenumMined"] = s.MolybdenumMined;
    out["NeutroniumInGround"] = s.NeutroniumInGround;
    out["NeutroniumOnSurface"] = s.NeutroniumOnSurface;
    out["DuraniumInGround"] = s.DuraniumInGround;
    out["DuraniumOnSurface"] = s.DuraniumOnSurface;
    out["TritaniumInGround"] = s.TritaniumInGround;
    out["TritaniumOnSurface"] = s.TritaniumOnSurface;
    out["MolybdenumInGround"] = s.MolybdenumInGround;
    out["MolybdenumOnSurface"] = s.MolybdenumOnSurface;
    return out;
}

OrderedJson Economics(const Json& input, const NumberFormat& format) {
    EconomicState s;
    FillNameTables(s);
    InitializeValues(s, 0);

    JsonInput in(input);
    // The planet's name is the one text input.
    if (const Json* name = in.Find("PlanetName")) {
        if (!name->is_string()) {
            throw InputError("field PlanetName must be a text, not " + Describe(*name));
        }
        s.PlanetName = Utf8ToWindows1252(name->get<std::string>());
    }
    in.Integer("ClimateLimitsPopulation", 0, 1, s.ClimateLimitsPopulation);
    in.Integer("ClimateDeathRate", 0, 100, s.ClimateDeathRate);
    in.Integer("ColonistsEatSupplies", 0, 1, s.ColonistsEatSupplies);
    in.Integer("Temperature", 0, 100, s.Temperature);
    in.Integer("Mines", 0, 450, s.Mines);
    in.Integer("Factories", 0, 350, s.Factories);
    in.Integer("Supplies", 0, 32767, s.Supplies);
    in.Integer("NeutroniumDensity", 0, 100, s.NeutroniumDensity);
    in.Integer("DuraniumDensity", 0, 100, s.DuraniumDensity);
    in.Integer("TritaniumDensity", 0, 100, s.TritaniumDensity);
    in.Integer("MolybdenumDensity", 0, 100, s.MolybdenumDensity);
    in.Integer("ColonistRace", 0, kRaceCount - 1, s.ColonistRace);
    in.Integer("ColonistPopulation", 0, kMostPersons, s.ColonistPopulation);
    in.Integer("RaceTaxModifier", 0, 50, s.RaceTaxModifier);
    in.Integer("ColonistTax", 0, 100, s.ColonistTax);
    in.Integer("ColonistHappiness", -200, 100, s.ColonistHappiness);
    in.Integer("NativeRace", 0, kNativeRaceCount - 1, s.NativeRace);
    in.Integer("NativeGovernment", 0, kNativeGovernmentCount - 1, s.NativeGovernment);
    // As the window's government list keeps it, unless the script asks for another factor.
    s.GovernmentTaxFactor = static_cast<int16_t>(2 * s.NativeGovernment);
    in.Integer("GovernmentTaxFactor", 0, 18, s.GovernmentTaxFactor);
    in.Integer("NativePopulation", 0, kMostPersons, s.NativePopulation);
    in.Integer("NativeTax", 0, 100, s.NativeTax);
    in.Integer("NativeHappiness", -200, 100, s.NativeHappiness);
    in.Integer("HissMissionEnabled", 0, 1, s.HissMissionEnabled);
    in.Integer("HissEffect", 1, 10, s.HissEffect);
    in.Integer("ShipsHissing", 0, 255, s.ShipsHissing);
    in.Integer("NeutroniumInGround", 0, kMostKilotons, s.NeutroniumInGround);
    in.Integer("NeutroniumOnSurface", 0, kMostKilotons, s.NeutroniumOnSurface);
    in.Integer("DuraniumInGround", 0, kMostKilotons, s.DuraniumInGround);
    in.Integer("DuraniumOnSurface", 0, kMostKilotons, s.DuraniumOnSurface);
    in.Integer("TritaniumInGround", 0, kMostKilotons, s.TritaniumInGround);
    in.Integer("TritaniumOnSurface", 0, kMostKilotons, s.TritaniumOnSurface);
    in.Integer("MolybdenumInGround", 0, kMostKilotons, s.MolybdenumInGround);
    in.Integer("MolybdenumOnSurface", 0, kMostKilotons, s.MolybdenumOnSurface);
    in.RejectUnknownKeys();

    const EconomicColours colours = CalculateEconomics(s);
    const ControlTexts texts = DisplayValues(s, format);

    OrderedJson out;
    out["state"] = EconomicStateJson(s);
    out["colours"]["lblClimate"] = colours.lblClimate.Hex();
    out["colours"]["lblColonistAttitude"] = colours.lblColonistAttitude.Hex();
    out["colours"]["lblNativeAttitude"] = colours.lblNativeAttitude.Hex();
    out["colours"]["lblColonistNewAttitude"] = colours.lblColonistNewAttitude.Hex();
    out["colours"]["lblNativeNewAttitude"] = colours.lblNativeNewAttitude.Hex();
    out["colours"]["lblColonistGrowth"] = colours.lblColonistGrowth.Hex();
    out["colours"]["lblColonistGrowthClans"] = colours.lblColonistGrowthClans.Hex();
    out["texts"] = TextsJson(texts);
    return out;
}

OrderedJson Population(const Json& input, const NumberFormat& format) {
    PopOptimizerState state;
    InitializeOptimizer(state, 0);
    int16_t climateLimitsPopulation = 1; // the optimizer opens with the box ticked
    JsonInput in(input);
    in.Integer("Temperature", 0, 100, state.Temperature);
    in.Integer("ClimateDeathRate", 0, 100, state.ClimateDeathRate);
    in.Integer("Race", 0, kRaceCount - 1, state.Race);
    in.Integer("ClimateLimitsPopulation", 0, 1, climateLimitsPopulation);
    in.RejectUnknownKeys();

    CalculateClans(state, state.Temperature, climateLimitsPopulation);
    OrderedJson out;
    out["MaxColonistClans"] = state.MaxColonistClans;
    out["texts"]["MaxClans"] = MaxClansText(state, format);
    return out;
}

OrderedJson Fighters(const Json& input, const NumberFormat&) {
    int16_t cargo = 400; // the tool opens at 400 KT
    JsonInput in(input);
    in.Integer("Cargo", 0, 999, cargo);
    in.RejectUnknownKeys();

    FreeFighterState state;
    const int16_t fighters = CalculateFighters(state, cargo);
    OrderedJson out;
    out["FighterCount"] = fighters;
    out["TritaniumCost"] = state.TritaniumCost;
    out["MolybdenumCost"] = state.MolybdenumCost;
    out["SuppliesCost"] = state.SuppliesCost;
    out["texts"] = TextsJson(FighterTexts(state));
    return out;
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
    if (std::string problem = WriteAndFlush(std::cout, out.dump() + "\n"); !problem.empty()) {
        std::cerr << "skyvellum-calc planets: " << problem << "\n";
        return kExitFileError;
    }
    return kExitOk;
}

} // namespace

std::vector<StreamSubcommand> EconomicsSubcommands() {
    return {
        {"economics",
         "Planetary economic simulator: one turn of a planet's taxes, happiness, growth, supplies and "
         "mining.",
         Economics},
        {"population",
         "Population optimizer: the most colonist clans a planet's climate supports for a race.", Population},
        {"fighters",
         "Free fighter tool: fighters in free cargo space and their Tritanium, Molybdenum and supplies.",
         Fighters},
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
