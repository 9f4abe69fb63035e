// One planet of a planetary database file as the program holds it: the 30 fields of the 85-byte record,
// in the file's order and with its widths. Each number is held as the file holds it (LittleEndian), so the
// record in memory is the record on disk byte for byte, and a run of records is read by copying the
// file's bytes, on any machine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "shell/core/little_endian.h"

namespace sky {

// A plain aggregate, as an int16_t is: PlanetRecord{} has every number 0 and every character NUL; one
// declared without braces holds whatever its memory held.
struct PlanetRecord {
    LittleEndian<int16_t> Owner;
    LittleEndian<int16_t> PlanetNumber;
    std::array<char, 3> FriendlyCode; // the 3-character text at offset 4, held but not interpreted
    LittleEndian<int16_t> Mines;
    LittleEndian<int16_t> Factories;
    LittleEndian<int16_t> Unknown11; // 16-bit value at offset 11, not interpreted
    LittleEndian<int32_t> NeutroniumOnSurface;
    LittleEndian<int32_t> TritaniumOnSurface;
    LittleEndian<int32_t> DuraniumOnSurface;
    LittleEndian<int32_t> MolybdenumOnSurface;
    LittleEndian<int32_t> ColonistClans;
    LittleEndian<int32_t> Supplies;
    LittleEndian<int32_t> Unknown37; // 32-bit value at offset 37, not interpreted
    LittleEndian<int32_t> NeutroniumInGround;
    LittleEndian<int32_t> TritaniumInGround;
    LittleEndian<int32_t> DuraniumInGround;
    LittleEndian<int32_t> MolybdenumInGround;
    LittleEndian<int16_t> NeutroniumDensity;
    LittleEndian<int16_t> TritaniumDensity;
    LittleEndian<int16_t> DuraniumDensity;
    LittleEndian<int16_t> MolybdenumDensity;
    LittleEndian<int16_t> ColonistTax;
    LittleEndian<int16_t> NativeTax;
    LittleEndian<int16_t> ColonistHappiness;
    LittleEndian<int16_t> NativeHappiness;
    LittleEndian<int16_t> NativeGovernment;
    LittleEndian<int32_t> NativeClans;
    LittleEndian<int16_t> NativeRace;
    LittleEndian<int16_t> TemperatureCode; // 100 minus the planet's temperature
    LittleEndian<int16_t> Unknown83;       // 16-bit value at offset 83, not interpreted

    friend bool operator==(const PlanetRecord&, const PlanetRecord&) = default;
};

inline constexpr int kPlanetRecordSize = 85;

// The friendly code as text, all three characters.
inline std::string_view FriendlyCodeText(const PlanetRecord& r) {
    return {r.FriendlyCode.data(), r.FriendlyCode.size()};
}

// The record's layout is the file's: the reader copies records byte for byte, so any field out of place
// would read the wrong bytes.
static_assert(sizeof(PlanetRecord) == kPlanetRecordSize && alignof(PlanetRecord) == 1);
static_assert(std::is_trivial_v<PlanetRecord>);
static_assert(offsetof(PlanetRecord, FriendlyCode) == 4 && offsetof(PlanetRecord, Mines) == 7);
static_assert(offsetof(PlanetRecord, Unknown11) == 11 && offsetof(PlanetRecord, NeutroniumOnSurface) == 13);
static_assert(offsetof(PlanetRecord, Supplies) == 33 && offsetof(PlanetRecord, Unknown37) == 37);
static_assert(offsetof(PlanetRecord, NeutroniumInGround) == 41 &&
              offsetof(PlanetRecord, NeutroniumDensity) == 57);
static_assert(offsetof(PlanetRecord, ColonistTax) == 65 && offsetof(PlanetRecord, NativeGovernment) == 73);
static_assert(offsetof(PlanetRecord, NativeClans) == 75 && offsetof(PlanetRecord, NativeRace) == 79);
static_assert(offsetof(PlanetRecord, TemperatureCode) == 81 && offsetof(PlanetRecord, Unknown83) == 83);

// The storage of a table of records that a read fills whole: a record the table grows by is left as its
// memory was instead of zeroed first, so that reading a database writes each byte once. Every other way
// of making an element (a copy, a move, PlanetRecord{}) is as in any table.
template <typename T> struct FillableAllocator : std::allocator<T> {
    FillableAllocator() = default;
    template <typename U> FillableAllocator(const FillableAllocator<U>&) noexcept {}

    template <typename U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <typename U, typename... Args> void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

// The planets of a database, in file order.
using PlanetTable = std::vector<PlanetRecord, FillableAllocator<PlanetRecord>>;

} // namespace sky
