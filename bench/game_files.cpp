// Writing the benchmarks' game files; see game_files.h.
#include "bench/game_files.h"

#include <array>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

#include "shell/core/paths_list.h"
#include "shell/core/planet_record.h"
#include "shell/core/shared_state.h"
#include "tests/support/planet_files.h"

namespace sky::bench {

namespace {

using namespace testing_fixtures;

// Turns a false from WriteFile into an exception that carries the path, so the writers below end
// at the first failed write.
void WriteOrThrow(const std::string& path, const Bytes& bytes) {
    if (!WriteFile(path, bytes)) {
        throw std::runtime_error("cannot write " + path);
    }
}

// One engine, seeded once, feeds a whole file. Each roll advances it, so adding, dropping or
// moving a Roll changes the values rolled after it. The engine's sequence is fixed by the C++
// standard but the distribution's is not, so another standard library may give other files for the
// same seed.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

private:
    std::mt19937 engine_;
};

// One record with every field within the range the simulator shows. The dice are rolled in the order of
// the record's bytes in the file, which keeps the generated files as they were.
PlanetRecord RandomRecord(Dice& dice, int planetNumber) {
    PlanetRecord r{};
    // Rolled ahead of the other fields because government, clans and race near the end all depend
    // on it.
    const int natives = dice.Roll(0, 9);
    r.Owner = static_cast<int16_t>(dice.Roll(0, 11));
    r.PlanetNumber = static_cast<int16_t>(planetNumber);
    // A braced list is evaluated left to right, which fixes the order of the three rolls. The
    // letters run a to u, b to v and c to w.
    r.FriendlyCode = {static_cast<char>('a' + dice.Roll(0, 20)), static_cast<char>('b' + dice.Roll(0, 20)),
                      static_cast<char>('c' + dice.Roll(0, 20))};
    r.Mines = static_cast<int16_t>(dice.Roll(0, 450));
    r.Factories = static_cast<int16_t>(dice.Roll(0, 350));
    r.Unknown11 = static_cast<int16_t>(dice.Roll(0, 1000));
    r.NeutroniumOnSurface = dice.Roll(0, 5000);
    r.TritaniumOnSurface = dice.Roll(0, 5000);
    r.DuraniumOnSurface = dice.Roll(0, 5000);
    r.MolybdenumOnSurface = dice.Roll(0, 5000);
    r.ColonistClans = dice.Roll(0, 100000);
    r.Supplies = dice.Roll(0, 32767);
    r.Unknown37 = dice.Roll(0, 10000);
    r.NeutroniumInGround = dice.Roll(0, 20000);
    r.TritaniumInGround = dice.Roll(0, 20000);
    r.DuraniumInGround = dice.Roll(0, 20000);
    r.MolybdenumInGround = dice.Roll(0, 20000);
    r.NeutroniumDensity = static_cast<int16_t>(dice.Roll(0, 100));
    r.TritaniumDensity = static_cast<int16_t>(dice.Roll(0, 100));
    r.DuraniumDensity = static_cast<int16_t>(dice.Roll(0, 100));
    r.MolybdenumDensity = static_cast<int16_t>(dice.Roll(0, 100));
    r.ColonistTax = static_cast<int16_t>(dice.Roll(0, 100));
    r.NativeTax = static_cast<int16_t>(dice.Roll(0, 100));
    r.ColonistHappiness = static_cast<int16_t>(dice.Roll(-200, 100));
    r.NativeHappiness = static_cast<int16_t>(dice.Roll(-200, 100));
    // Race 0 stands for no natives, and government and clans are then 0 without a roll. Such a
    // record uses two rolls fewer, which shifts the rolls of the records after it.
    r.NativeGovernment = static_cast<int16_t>(natives == 0 ? 0 : dice.Roll(1, 9));
    r.NativeClans = natives == 0 ? 0 : dice.Roll(1, 200000);
    r.NativeRace = static_cast<int16_t>(natives);
    r.TemperatureCode = static_cast<int16_t>(dice.Roll(0, 100));
    r.Unknown83 = static_cast<int16_t>(dice.Roll(0, 1000));
    return r;
}

} // namespace

void WritePlanetDatabase(const std::string& path, int count, uint32_t seed) {
    // The count is stored as a signed 16-bit number, whose largest value is 32767.
    if (count < 1 || count > 32767) {
        throw std::invalid_argument("a database holds 1 to 32767 planets");
    }
    Dice dice(seed);
    Bytes bytes;
    bytes.reserve(2 + static_cast<size_t>(count) * kPlanetRecordSize);
    Put16(bytes, static_cast<int16_t>(count));
    for (int i = 0; i < count; ++i) {
        // Numbers wrap after the last name: with 500 names, i = 499 gives 500 and i = 500 gives 1
        // again.
        const Bytes record = RecordBytes(RandomRecord(dice, 1 + i % kPlanetNameCount));
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    WriteOrThrow(path, bytes);
}

void WritePlanetNames(const std::string& path, uint32_t seed) {
    static constexpr std::array<const char*, 24> kSyllables = {
        "Ar",  "bel", "Cor", "dra", "Es",  "fan", "Gal", "hor", "Ix", "jun", "Kel", "lor",
        "Mir", "nox", "Or",  "pha", "Qua", "rin", "Sol", "tau", "Ul", "vex", "Xen", "zor",
    };
    Dice dice(seed);
    Bytes bytes;
    for (int n = 1; n <= kPlanetNameCount; ++n) {
        std::string name;
        const int syllables = dice.Roll(2, 4);
        for (int s = 0; s < syllables; ++s) {
            name += kSyllables[static_cast<size_t>(dice.Roll(0, static_cast<int>(kSyllables.size()) - 1))];
        }
        if (dice.Roll(0, 3) == 0) {
            name += ' ';
            name += std::to_string(dice.Roll(2, 9));
        }
        // The longest name is four syllables of three letters, a space and a digit, 14 characters,
        // so this pads and does not cut. Names follow one another without a separator, so the
        // fixed length alone tells where each begins.
        name.resize(kPlanetNameLength, ' ');
        bytes.insert(bytes.end(), name.begin(), name.end());
    }
    WriteOrThrow(path, bytes);
}

void WritePathsList(const std::string& directory, const std::string& planetsDir, const std::string& gameDir) {
    const std::string line = FormatPathsList(planetsDir, gameDir);
    WriteOrThrow(PathsListPath(directory), Bytes(line.begin(), line.end()));
}

} // namespace sky::bench
