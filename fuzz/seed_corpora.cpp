// Writes the seed corpora of the fuzz targets, one directory per target, and a dictionary for each
// target whose input has words of its own (the JSON field names). Every seed is made here from the
// program's own formats: settings lines in the form the program writes, databases built by the tests'
// record writer, names files byte by byte, and the inputs the command-line companion documents.
//
//   fuzz_seed_corpora OUTPUT_DIRECTORY
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "shell/core/paths_list.h"
#include "shell/core/planet_record.h"
#include "tests/support/planet_files.h"

namespace {

namespace fs = std::filesystem;
using Seeds = std::vector<std::string>;

using namespace sky::testing_fixtures;

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A record with plausible figures for planet `number`.
sky::PlanetRecord PlausibleRecord(int16_t number) {
    sky::PlanetRecord r{};
    r.Owner = static_cast<int16_t>(number % 12);
    r.PlanetNumber = number;
    r.FriendlyCode = {'a', 'b', 'c'};
    r.Mines = 120;
    r.Factories = 80;
    r.NeutroniumOnSurface = 100;
    r.TritaniumOnSurface = 200;
    r.DuraniumOnSurface = 300;
    r.MolybdenumOnSurface = 400;
    r.ColonistClans = 2500;
    r.Supplies = 700;
    r.NeutroniumInGround = 1000;
    r.TritaniumInGround = 2000;
    r.DuraniumInGround = 3000;
    r.MolybdenumInGround = 4000;
    r.NeutroniumDensity = 50;
    r.TritaniumDensity = 30;
    r.DuraniumDensity = 20;
    r.MolybdenumDensity = 10;
    r.ColonistTax = 10;
    r.NativeTax = 5;
    r.ColonistHappiness = 95;
    r.NativeHappiness = 80;
    r.NativeGovernment = 5;
    r.NativeClans = 300;
    r.NativeRace = 3;
    r.TemperatureCode = 30; // a planet of temperature 70
    return r;
}

// A database that says it holds `count` records and holds `records` of them.
std::string DatabaseText(int16_t count, int records) {
    sky::PlanetTable table;
    for (int i = 0; i < records; ++i) {
        table.push_back(PlausibleRecord(static_cast<int16_t>(i + 1)));
    }
    return Text(DatabaseBytes(count, table));
}

std::string NamesBytes(int names) {
    std::string out;
    for (int n = 1; n <= names; ++n) {
        std::string name = "Planet " + std::to_string(n);
        name.resize(20, ' ');
        out += name;
    }
    return out;
}

// The planet database target's input: the length of the database part with the names file's form in its
// top bits (0 missing, 1 PLANET.NM, 2 another letter case), the database, then the names file.
std::string DatabaseInput(const std::string& db, const std::string& names, unsigned form) {
    Bytes length;
    Put16(length, static_cast<int16_t>(static_cast<uint16_t>(db.size() | form << 14)));
    return Text(length) + db + names;
}

Seeds PlanetDatabaseSeeds() {
    const std::string names = NamesBytes(500);
    return {
        DatabaseInput(DatabaseText(1, 1), names, 1),
        DatabaseInput(DatabaseText(3, 3), names, 1),
        DatabaseInput(DatabaseText(3, 3) + "trailing bytes", names, 2),
        DatabaseInput(DatabaseText(3, 2), names, 1),
        DatabaseInput(DatabaseText(0, 0), names, 1),
        DatabaseInput(DatabaseText(-1, 1), names, 1),
        DatabaseInput(DatabaseText(2, 2), NamesBytes(499), 1),
        DatabaseInput(DatabaseText(2, 2), names, 0),
        DatabaseInput("\x01", names, 1),
    };
}

Seeds PathsListSeeds() {
    return {
        sky::FormatPathsList("/games/planets", "/games/game1"),
        sky::FormatPathsList("C:\\PLANETS", "C:\\GAME1"),
        "/games/planets\r\n/games/game1\r\n",
        "\"/p,q\",\"/g\"\n",
        "\"/games/planets\"\r\n",
        "",
        "\"unclosed",
        "  \t\r\n",
        std::string("\x01\x02\xff\xfe,\x7f", 6),
        "\xEF\xBB\xBF\"/p\",\"/g\"\r\n",
        "\"/games/planets\",\"/games/Game1\r\n",
        "\"/plan\xE8tes\",\"/jeu\xA0\"\r\n",
        sky::FormatPathsList(std::string(300, 'D'), "/g"),
    };
}

Seeds NumericTextSeeds() {
    return {"0",        "12.5",      "13.5",    "100.4", "-0.4",      "-5",  " 450 ",
            "500",      "3,000,000", "1e3",     "1E400", "1e-400",    "+7",  ".5",
            "5.",       "abc",       "",        "   ",   "3.000.000", "1,5", "2\u202f500,25",
            "25000000", "30000000",  "32767.5", "1,,2",  "1e",        "-"};
}

// Field names of the stream subcommands, as skyvellum-calc documents them.
const std::map<std::string, std::vector<std::string>> kFields = {
    {"economics",
     {"ClimateLimitsPopulation",
      "ClimateDeathRate",
      "ColonistsEatSupplies",
      "Temperature",
      "Mines",
      "Factories",
      "Supplies",
      "NeutroniumDensity",
      "DuraniumDensity",
      "TritaniumDensity",
      "MolybdenumDensity",
      "ColonistRace",
      "ColonistPopulation",
      "RaceTaxModifier",
      "ColonistTax",
      "ColonistHappiness",
      "NativeRace",
      "NativeGovernment",
      "GovernmentTaxFactor",
      "NativePopulation",
      "NativeTax",
      "NativeHappiness",
      "HissMissionEnabled",
      "HissEffect",
      "ShipsHissing",
      "NeutroniumInGround",
      "NeutroniumOnSurface",
      "DuraniumInGround",
      "DuraniumOnSurface",
      "TritaniumInGround",
      "TritaniumOnSurface",
      "MolybdenumInGround",
      "MolybdenumOnSurface"}},
    {"population", {"Temperature", "ClimateDeathRate", "Race", "ClimateLimitsPopulation"}},
    {"fighters", {"Cargo"}},
    {"defence",
     {"DefendingRace", "DefendingClans", "DefencePosts", "StarbaseInOrbit", "StarbaseDefence", "BeamTech",
      "FightersOnStarbase", "AttackingRace", "AttackingClans", "GroundAttackValues", "GroundDefenceValues"}},
    {"minehit", {"vsbMineOdds", "LYTravelled", "MineOdds"}},
};

// A value for each field that its range takes (1 lies in every range; the tables take twelve factors).
std::string ObjectWithEveryField(const std::vector<std::string>& fields, const std::string& value) {
    std::string out = "{";
    for (const auto& field : fields) {
        if (out.size() > 1) {
            out += ",";
        }
        const bool table = field.rfind("Ground", 0) == 0;
        out += "\"" + field + "\":" + (table ? "[" + value + ",1,1,1,1,1,1,1,1,1,1,1]" : value);
    }
    return out + "}";
}

Seeds StreamSeeds(const std::vector<std::string>& fields) {
    Seeds seeds = {"{}", "{}\n{}\n", ObjectWithEveryField(fields, "1"), ObjectWithEveryField(fields, "0")};
    for (const auto& field : fields) {
        seeds.push_back("{\"" + field + "\": 100}\n{\"" + field + "\": -1}");
    }
    seeds.push_back("{\"NoSuchField\": 1}");
    seeds.push_back("{\"" + fields.front() + "\": 1.5}");
    seeds.push_back("{\"" + fields.front() + "\": \"12\"}");
    seeds.push_back("{\"" + fields.front() + "\": 18446744073709551615}");
    seeds.push_back("[1, 2]");
    // The hostile forms: nesting far beyond any field (written short, see fuzz_cli_stream.cpp), a key
    // given twice, keys and texts holding control characters and escape sequences.
    seeds.push_back("#repeat 100000\n[\n");
    seeds.push_back("#repeat 20000\n{\"a\":\n1");
    seeds.push_back("{\"" + fields.front() + "\":\"x\",\"" + fields.front() + "\":1}");
    seeds.push_back("{\"Te\\nmp\\u001b[2K\":1}");
    seeds.push_back("{\"" + fields.front() + "\":\"\\u009b31m\\r\"}");
    seeds.push_back("{\"" + fields.front() + "\":100000000000000000000000000000}");
    seeds.push_back("{\n  \"" + fields.front() + "\": 2\n}\n{");
    return seeds;
}

std::string StreamDictionary(const std::vector<std::string>& fields) {
    std::string dict = "\"{\"\n\"}\"\n\"[\"\n\"]\"\n\":\"\n\",\"\n\"true\"\n\"null\"\n\"-200\"\n\"32767\"\n"
                       "\"2147483648\"\n\"1e9\"\n\"#repeat \"\n\"\\\\u001b\"\n\"0.001\"\n";
    for (const auto& field : fields) {
        dict += "\"\\\"" + field + "\\\"\"\n";
    }
    return dict;
}

void WriteSeeds(const fs::path& dir, const Seeds& seeds) {
    fs::create_directories(dir);
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream(dir / ("seed-" + std::to_string(i)), std::ios::binary) << seeds[i];
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seed_corpora OUTPUT_DIRECTORY\n";
        return 2;
    }
    const fs::path out = argv[1];
    WriteSeeds(out / "fuzz_paths_list", PathsListSeeds());
    WriteSeeds(out / "fuzz_numeric_text", NumericTextSeeds());
    WriteSeeds(out / "fuzz_planet_database", PlanetDatabaseSeeds());
    WriteSeeds(out / "fuzz_cli_planets", PlanetDatabaseSeeds());
    for (const auto& [command, fields] : kFields) {
        const std::string target = "fuzz_cli_" + command;
        WriteSeeds(out / target, StreamSeeds(fields));
        std::ofstream(out / (target + ".dict")) << StreamDictionary(fields);
    }
    return 0;
}
