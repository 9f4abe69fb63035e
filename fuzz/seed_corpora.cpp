// Writes the seed corpora of the fuzz targets, one directory per target, and a dictionary for each
// target whose input has words of its own (the JSON field names). Every seed is made here from the
// program's own formats: settings lines in the form the program writes, databases and names files built
// byte by byte, and the inputs the command-line companion documents.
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

namespace {

namespace fs = std::filesystem;
using Seeds = std::vector<std::string>;

void Put16(std::string& out, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    out += static_cast<char>(bits & 0xff);
    out += static_cast<char>(bits >> 8);
}

void Put32(std::string& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((bits >> shift) & 0xff);
    }
}

// One 85-byte planet record with plausible figures for planet `number`.
std::string PlanetRecordBytes(int16_t number) {
    std::string r;
    Put16(r, static_cast<int16_t>(number % 12)); // owner
    Put16(r, number);
    r += "abc";
    Put16(r, 120); // mines
    Put16(r, 80);  // factories
    Put16(r, 0);
    for (int32_t kilotons : {100, 200, 300, 400}) { // minerals on the surface
        Put32(r, kilotons);
    }
    Put32(r, 2500); // colonist clans
    Put32(r, 700);  // supplies
    Put32(r, 0);
    for (int32_t kilotons : {1000, 2000, 3000, 4000}) { // minerals in the ground
        Put32(r, kilotons);
    }
    for (int16_t density : {50, 30, 20, 10}) {
        Put16(r, density);
    }
    Put16(r, 10);  // colonist tax
    Put16(r, 5);   // native tax
    Put16(r, 95);  // colonist happiness
    Put16(r, 80);  // native happiness
    Put16(r, 5);   // native government
    Put32(r, 300); // native clans
    Put16(r, 3);   // native race
    Put16(r, 30);  // temperature code: a planet of temperature 70
    Put16(r, 0);
    return r;
}

std::string DatabaseBytes(int16_t count, int records) {
    std::string db;
    Put16(db, count);
    for (int i = 0; i < records; ++i) {
        db += PlanetRecordBytes(static_cast<int16_t>(i + 1));
    }
    return db;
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
    std::string out;
    Put16(out, static_cast<int16_t>(static_cast<uint16_t>(db.size() | form << 14)));
    return out + db + names;
}

Seeds PlanetDatabaseSeeds() {
    const std::string names = NamesBytes(500);
    return {
        DatabaseInput(DatabaseBytes(1, 1), names, 1),
        DatabaseInput(DatabaseBytes(3, 3), names, 1),
        DatabaseInput(DatabaseBytes(3, 3) + "trailing bytes", names, 2),
        DatabaseInput(DatabaseBytes(3, 2), names, 1),
        DatabaseInput(DatabaseBytes(0, 0), names, 1),
        DatabaseInput(DatabaseBytes(-1, 1), names, 1),
        DatabaseInput(DatabaseBytes(2, 2), NamesBytes(499), 1),
        DatabaseInput(DatabaseBytes(2, 2), names, 0),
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
        sky::FormatPathsList(std::string(300, 'D'), "/g"),
    };
}

Seeds NumericTextSeeds() {
    return {"0",    "12.5",      "13.5", "100.4", "-0.4",  "-5",       " 450 ",  "500",      "3,000,000",
            "1e3",  "1E400",     "1e-400", "+7",  ".5",    "5.",       "abc",    "",         "   ",
            "3.000.000", "1,5", "2\u202f500,25", "25000000", "30000000", "32767.5", "1,,2", "1e", "-"};
}

// Field names of the stream subcommands, as skyvellum-calc documents them.
const std::map<std::string, std::vector<std::string>> kFields = {
    {"economics",
     {"ClimateLimitsPopulation", "ClimateDeathRate", "ColonistsEatSupplies", "Temperature", "Mines", "Factories",
      "Supplies", "NeutroniumDensity", "DuraniumDensity", "TritaniumDensity", "MolybdenumDensity",
      "ColonistRace", "ColonistPopulation", "RaceTaxModifier", "ColonistTax", "ColonistHappiness", "NativeRace",
      "NativeGovernment", "GovernmentTaxFactor", "NativePopulation", "NativeTax", "NativeHappiness",
      "HissMissionEnabled", "HissEffect", "ShipsHissing", "NeutroniumInGround", "NeutroniumOnSurface",
      "DuraniumInGround", "DuraniumOnSurface", "TritaniumInGround", "TritaniumOnSurface",
      "MolybdenumInGround", "MolybdenumOnSurface"}},
    {"population", {"Temperature", "ClimateDeathRate", "Race", "ClimateLimitsPopulation"}},
    {"fighters", {"Cargo"}},
    {"defence",
     {"DefendingRace", "DefendingClans", "DefencePosts", "StarbaseInOrbit", "StarbaseDefence", "BeamTech",
      "FightersOnStarbase", "AttackingRace", "AttackingClans", "GroundAttackValues", "GroundDefenceValues"}},
    {"minehit", {"vsbMineOdds", "LYTravelled"}},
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
    seeds.push_back("{\n  \"" + fields.front() + "\": 2\n}\n{");
    return seeds;
}

std::string StreamDictionary(const std::vector<std::string>& fields) {
    std::string dict = "\"{\"\n\"}\"\n\"[\"\n\"]\"\n\":\"\n\",\"\n\"true\"\n\"null\"\n\"-200\"\n\"32767\"\n"
                       "\"2147483648\"\n\"1e9\"\n";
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
