// One planet of a planetary database file as the program holds it: the 30 fields of the 85-byte record,
// in the file's order and with its widths. The reader fills it field by field from the bytes; the layout
// of this struct in memory has nothing to do with the file.
#pragma once

#include <cstdint>
#include <string>

namespace sky {

struct PlanetRecord {
    int16_t Owner = 0;
    int16_t PlanetNumber = 0;
    std::string FriendlyCode; // the 3-character text at offset 4, held but not interpreted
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

inline constexpr int kPlanetRecordSize = 85;

} // namespace sky
