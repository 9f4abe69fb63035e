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

namespace sky::bench {

namespace {

using Bytes = std::vector<unsigned char>;

void Put16(Bytes& out, int value) {
    const auto raw = static_cast<uint16_t>(static_cast<int16_t>(value));
    out.push_back(static_cast<unsigned char>(raw & 0xFF));
    out.push_back(static_cast<unsigned char>(raw >> 8));
}

void Put32(Bytes& out, int64_t value) {
    const auto raw = static_cast<uint32_t>(static_cast<int32_t>(value));
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>((raw >> shift) & 0xFF));
    }
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

private:
    std::mt19937 engine_;
};

// The 85 bytes of one record in the file's order; the minerals run neutronium, tritanium, duranium,
// molybdenum on disk.
void PutRecord(Bytes& out, Dice& dice, int planetNumber) {
    const int natives = dice.Roll(0, 9);
    Put16(out, dice.Roll(0, 11));         // Owner
    Put16(out, planetNumber);             // PlanetNumber
    for (char c : {'a', 'b', 'c'}) {      // friendly code
        out.push_back(static_cast<unsigned char>(c + dice.Roll(0, 20)));
    }
    Put16(out, dice.Roll(0, 450));        // Mines
    Put16(out, dice.Roll(0, 350));        // Factories
    Put16(out, dice.Roll(0, 1000));       // not interpreted
    for (int i = 0; i < 4; ++i) {
        Put32(out, dice.Roll(0, 5000));   // minerals on the surface
    }
    Put32(out, dice.Roll(0, 100000));     // ColonistClans
    Put32(out, dice.Roll(0, 32767));      // Supplies
    Put32(out, dice.Roll(0, 10000));      // not interpreted
    for (int i = 0; i < 4; ++i) {
        Put32(out, dice.Roll(0, 20000));  // minerals in the ground
    }
    for (int i = 0; i < 4; ++i) {
        Put16(out, dice.Roll(0, 100));    // densities
    }
    Put16(out, dice.Roll(0, 100));        // ColonistTax
    Put16(out, dice.Roll(0, 100));        // NativeTax
    Put16(out, dice.Roll(-200, 100));     // ColonistHappiness
    Put16(out, dice.Roll(-200, 100));     // NativeHappiness
    Put16(out, natives == 0 ? 0 : dice.Roll(1, 9)); // NativeGovernment
    Put32(out, natives == 0 ? 0 : dice.Roll(1, 200000)); // NativeClans
    Put16(out, natives);                  // NativeRace
    Put16(out, dice.Roll(0, 100));        // TemperatureCode
    Put16(out, dice.Roll(0, 1000));       // not interpreted
}

} // namespace

void WritePlanetDatabase(const std::string& path, int count, uint32_t seed) {
    if (count < 1 || count > 32767) {
        throw std::invalid_argument("a database holds 1 to 32767 planets");
    }
    Dice dice(seed);
    Bytes bytes;
    bytes.reserve(2 + static_cast<size_t>(count) * kPlanetRecordSize);
    Put16(bytes, count);
    for (int i = 0; i < count; ++i) {
        PutRecord(bytes, dice, 1 + i % kPlanetNameCount);
    }
    WriteFile(path, bytes);
}

void WritePlanetNames(const std::string& path, uint32_t seed) {
    static constexpr std::array<const char*, 24> kSyllables = {
        "Ar", "bel", "Cor", "dra", "Es", "fan", "Gal", "hor", "Ix", "jun", "Kel", "lor",
        "Mir", "nox", "Or", "pha", "Qua", "rin", "Sol", "tau", "Ul", "vex", "Xen", "zor",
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
        name.resize(kPlanetNameLength, ' ');
        bytes.insert(bytes.end(), name.begin(), name.end());
    }
    WriteFile(path, bytes);
}

void WritePathsList(const std::string& directory, const std::string& planetsDir, const std::string& gameDir) {
    const std::string line = FormatPathsList(planetsDir, gameDir);
    WriteFile(PathsListPath(directory), Bytes(line.begin(), line.end()));
}

} // namespace sky::bench
