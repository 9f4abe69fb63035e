// sample_game DIRECTORY: writes a small game of our own into DIRECTORY, PLANET.NM and the planetary
// database PDATA1.DAT, for the screenshots and for trying the economics windows by hand. Forty planets of
// several owners (most of them The Lizards'), colonies from a few clans to a few million colonists, natives
// of every race and government or none, climates from arctic to desert, and minerals from scarce to rich;
// every value lies within what the simulator's controls take, and the mines and factories within what
// the colonists can run. The same directory always gets the same
// bytes: the values come from a fixed sequence, not from the clock.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/planet_files.h"

namespace {

using namespace sky;
using namespace sky::testing_fixtures;

constexpr int kPlanets = 40;
constexpr int16_t kLizards = 2;

// A small linear congruential sequence: the game is the same on every machine and every run.
class Sequence {
public:
    // A whole number from `low` to `high`, both included.
    int Between(int low, int high) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto span = static_cast<uint64_t>(high - low + 1);
        return low + static_cast<int>((state_ >> 33) % span);
    }

private:
    uint64_t state_ = 19;
};

// Names made of two syllables and sometimes a numeral, at most 20 characters as PLANET.NM holds them.
std::string PlanetName(int number, Sequence& seq) {
    static const char* const kFirst[] = {"Al",  "Bel", "Cor", "Dra", "Es",  "Fen", "Gal", "Hy",   "Ith",
                                         "Jor", "Kel", "Lum", "Mor", "Nex", "Or",  "Pra", "Quel", "Ros",
                                         "Syl", "Tor", "Ul",  "Ver", "Wyn", "Xan", "Yor", "Zel"};
    static const char* const kSecond[] = {"amar",   "benis", "cadia", "doris", "ethon", "goria",
                                          "hallow", "ion",   "kara",  "lune",  "mede",  "nova",
                                          "phor",   "rigel", "stead", "thys",  "vane",  "wick"};
    static const char* const kNumeral[] = {"", "", "", " II", " III", " IV", " Prime", " Minor"};
    std::string name = kFirst[(number * 7 + seq.Between(0, 25)) % 26];
    name += kSecond[seq.Between(0, 17)];
    name += kNumeral[seq.Between(0, 7)];
    return name.substr(0, 20);
}

// The most mines and factories that `clans` colonist clans run: one each per clan, and past 200 (mines)
// or 100 (factories) clans only the square root of the rest.
int MostStructures(int clans, int firstByClan) {
    if (clans <= firstByClan) {
        return clans;
    }
    int root = 0;
    while ((root + 1) * (root + 1) <= clans - firstByClan) {
        ++root;
    }
    return firstByClan + root;
}

PlanetRecord Planet(int index, int16_t number, Sequence& seq) {
    PlanetRecord r{};
    // Two planets in three are the player's, the rest are shared among four other races.
    static constexpr int16_t kOthers[] = {1, 3, 5, 9};
    r.Owner = index % 3 == 2 ? kOthers[seq.Between(0, 3)] : kLizards;
    r.PlanetNumber = number;
    r.FriendlyCode = {static_cast<char>('a' + seq.Between(0, 25)), static_cast<char>('0' + seq.Between(0, 9)),
                      static_cast<char>('a' + seq.Between(0, 25))};
    // A home world, a few grown colonies on temperate worlds, and many young ones anywhere; a young colony
    // on an arctic or a desert world stays as small as the climate keeps it.
    const int age = index == 0 ? 3 : (index % 5 == 1 ? 2 : seq.Between(0, 1));
    const int temperature = index == 0 ? 50 : (age >= 2 ? seq.Between(25, 80) : seq.Between(2, 98));
    const bool harsh = temperature < 15 || temperature > 85;
    static constexpr int kClansLow[] = {5, 60, 900, 25000};
    static constexpr int kClansHigh[] = {50, 800, 9000, 32000};
    r.ColonistClans = harsh ? seq.Between(2, 12) : seq.Between(kClansLow[age], kClansHigh[age]);
    r.TemperatureCode = static_cast<int16_t>(100 - temperature);
    r.Mines = static_cast<int16_t>(seq.Between(0, MostStructures(r.ColonistClans, 200)));
    r.Factories = static_cast<int16_t>(seq.Between(0, MostStructures(r.ColonistClans, 100)));
    r.Supplies = seq.Between(0, 300 + age * 2500);
    r.NeutroniumDensity = static_cast<int16_t>(seq.Between(5, 95));
    r.TritaniumDensity = static_cast<int16_t>(seq.Between(5, 95));
    r.DuraniumDensity = static_cast<int16_t>(seq.Between(5, 95));
    r.MolybdenumDensity = static_cast<int16_t>(seq.Between(5, 95));
    r.NeutroniumInGround = seq.Between(50, 9000);
    r.TritaniumInGround = seq.Between(10, 6000);
    r.DuraniumInGround = seq.Between(10, 5000);
    r.MolybdenumInGround = seq.Between(10, 4000);
    r.NeutroniumOnSurface = seq.Between(0, 200 + age * 600);
    r.TritaniumOnSurface = seq.Between(0, 100 + age * 400);
    r.DuraniumOnSurface = seq.Between(0, 100 + age * 300);
    r.MolybdenumOnSurface = seq.Between(0, 50 + age * 200);
    r.ColonistTax = static_cast<int16_t>(seq.Between(0, 4) * 3);
    r.ColonistHappiness = static_cast<int16_t>(seq.Between(60, 100));
    // Natives on three planets in five, and on the first grown colony, which the screenshots model.
    if (seq.Between(0, 4) < 3 || index == 1) {
        r.NativeRace = static_cast<int16_t>(seq.Between(1, 9));
        r.NativeGovernment = static_cast<int16_t>(seq.Between(1, 9));
        r.NativeClans = seq.Between(800, 45000);
        r.NativeTax = static_cast<int16_t>(seq.Between(0, 6) * 2);
        r.NativeHappiness = static_cast<int16_t>(seq.Between(50, 100));
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sample_game DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    Sequence seq;
    std::vector<std::pair<int, std::string>> names;
    for (int n = 1; n <= 500; ++n) {
        names.emplace_back(n, PlanetName(n, seq));
    }
    PlanetTable records;
    for (int i = 0; i < kPlanets; ++i) {
        // Planets spread over the map's numbers, none twice.
        records.push_back(Planet(i, static_cast<int16_t>(1 + i * 12 + seq.Between(0, 11)), seq));
    }
    // The player's home world and the grown colony that the screenshots model, by names of their own.
    names[static_cast<size_t>(records[0].PlanetNumber - 1)].second = "Hissarra";
    names[static_cast<size_t>(records[1].PlanetNumber - 1)].second = "Tessaly Reach";
    const std::filesystem::path namesFile = directory / "PLANET.NM";
    const std::filesystem::path database = directory / "PDATA1.DAT";
    if (!WriteFile(namesFile, NamesBytes(names))) {
        std::fprintf(stderr, "%s: cannot be written\n", namesFile.string().c_str());
        return 1;
    }
    if (!WriteFile(database, DatabaseBytes(records))) {
        std::fprintf(stderr, "%s: cannot be written\n", database.string().c_str());
        return 1;
    }
    return 0;
}
