// One planet of a planetary database file as the program holds it: the 30 fields of the 85-byte record,
// in the file's order and with its widths. The struct is packed, so its layout in memory is the record's
// layout on disk: on a little-endian machine a run of records is read by copying the file's bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace sky {

#pragma pack(push, 1)
struct PlanetRecord {
    int16_t Owner = 0;
    int16_t PlanetNumber = 0;
    std::array<char, 3> FriendlyCode{}; // the 3-character text at offset 4, held but not interpreted
    int16_t Mines = 0;
    int16_t Factories = 0;
    int16_t Unknown11 = 0; // 16-bit value at offset 11, not interpreted
    int32_t NeutroniumOnSurface = 0;
    int32_t TritaniumOnSurface = 0;
    int32_t DuraniumOnSurface = 0;
    int32_t MolybdenumOnSurface = 0;
    int32_t ColonistClans = 0;
    int32_t Supplies = 0;
    int32_t Unknown37 = 0; // 32-bit value at offset 37, not interpreted
    int32_t NeutroniumInGround = 0;
    int32_t TritaniumInGround = 0;
    int32_t DuraniumInGround = 0;
    int32_t MolybdenumInGround = 0;
    int16_t NeutroniumDensity = 0;
    int16_t TritaniumDensity = 0;
    int16_t DuraniumDensity = 0;
    int16_t MolybdenumDensity = 0;
    int16_t ColonistTax = 0;
    int16_t NativeTax = 0;
    int16_t ColonistHappiness = 0;
    int16_t NativeHappiness = 0;
    int16_t NativeGovernment = 0;
    int32_t NativeClans = 0;
    int16_t NativeRace = 0;
    int16_t TemperatureCode = 0; // 100 minus the planet's temperature
    int16_t Unknown83 = 0;       // 16-bit value at offset 83, not interpreted

    friend bool operator==(const PlanetRecord&, const PlanetRecord&) = default;
};
#pragma pack(pop)

inline constexpr int kPlanetRecordSize = 85;

// The friendly code as text, all three characters.
inline std::string_view FriendlyCodeText(const PlanetRecord& r) {
    return {r.FriendlyCode.data(), r.FriendlyCode.size()};
}

// The record's layout is the file's: the reader copies records byte for byte, so any field out of place
// would read the wrong bytes.
static_assert(sizeof(PlanetRecord) == kPlanetRecordSize);
static_assert(std::is_trivially_copyable_v<PlanetRecord>);
static_assert(offsetof(PlanetRecord, FriendlyCode) == 4 && offsetof(PlanetRecord, Mines) == 7);
static_assert(offsetof(PlanetRecord, Unknown11) == 11 && offsetof(PlanetRecord, NeutroniumOnSurface) == 13);
static_assert(offsetof(PlanetRecord, Supplies) == 33 && offsetof(PlanetRecord, Unknown37) == 37);
static_assert(offsetof(PlanetRecord, NeutroniumInGround) == 41 && offsetof(PlanetRecord, NeutroniumDensity) == 57);
static_assert(offsetof(PlanetRecord, ColonistTax) == 65 && offsetof(PlanetRecord, NativeGovernment) == 73);
static_assert(offsetof(PlanetRecord, NativeClans) == 75 && offsetof(PlanetRecord, NativeRace) == 79);
static_assert(offsetof(PlanetRecord, TemperatureCode) == 81 && offsetof(PlanetRecord, Unknown83) == 83);

} // namespace sky
