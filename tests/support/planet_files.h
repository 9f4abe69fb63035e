// Builds planetary database files and PLANET.NM byte by byte for the tests, the benchmarks and the fuzz
// seeds: little-endian fields at the offsets of the game's 85-byte record, so a file never depends on how
// a struct is laid out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/core/planet_record.h"

namespace sky::testing_fixtures {

using Bytes = std::vector<unsigned char>;

inline void Put16(Bytes& out, int16_t value) {
    const auto raw = static_cast<uint16_t>(value);
    out.push_back(static_cast<unsigned char>(raw & 0xFF));
    out.push_back(static_cast<unsigned char>(raw >> 8));
}

inline void Put32(Bytes& out, int32_t value) {
    const auto raw = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>((raw >> shift) & 0xFF));
    }
}

inline void PutText(Bytes& out, const std::string& text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        out.push_back(i < text.size() ? static_cast<unsigned char>(text[i]) : ' ');
    }
}

// The 85 bytes of a record, in the file's order (minerals neutronium, tritanium, duranium, molybdenum).
inline Bytes RecordBytes(const PlanetRecord& r) {
    Bytes out;
    Put16(out, r.Owner);
    Put16(out, r.PlanetNumber);
    PutText(out, std::string(FriendlyCodeText(r)), 3);
    Put16(out, r.Mines);
    Put16(out, r.Factories);
    Put16(out, r.Unknown11);
    Put32(out, r.NeutroniumOnSurface);
    Put32(out, r.TritaniumOnSurface);
    Put32(out, r.DuraniumOnSurface);
    Put32(out, r.MolybdenumOnSurface);
    Put32(out, r.ColonistClans);
    Put32(out, r.Supplies);
    Put32(out, r.Unknown37);
    Put32(out, r.NeutroniumInGround);
    Put32(out, r.TritaniumInGround);
    Put32(out, r.DuraniumInGround);
    Put32(out, r.MolybdenumInGround);
    Put16(out, r.NeutroniumDensity);
    Put16(out, r.TritaniumDensity);
    Put16(out, r.DuraniumDensity);
    Put16(out, r.MolybdenumDensity);
    Put16(out, r.ColonistTax);
    Put16(out, r.NativeTax);
    Put16(out, r.ColonistHappiness);
    Put16(out, r.NativeHappiness);
    Put16(out, r.NativeGovernment);
    Put32(out, r.NativeClans);
    Put16(out, r.NativeRace);
    Put16(out, r.TemperatureCode);
    Put16(out, r.Unknown83);
    return out;
}

// A record whose every field differs from the others, so a field read from the wrong offset shows.
inline PlanetRecord DistinctRecord(int16_t planetNumber, int salt = 0) {
    PlanetRecord r{};
    r.Owner = static_cast<int16_t>(2 + salt);
    r.PlanetNumber = planetNumber;
    r.FriendlyCode = {'a', static_cast<char>('0' + salt % 10), 'z'};
    r.Mines = static_cast<int16_t>(101 + salt);
    r.Factories = static_cast<int16_t>(102 + salt);
    r.Unknown11 = static_cast<int16_t>(-3 - salt);
    r.NeutroniumOnSurface = 100004 + salt;
    r.TritaniumOnSurface = 100005 + salt;
    r.DuraniumOnSurface = 100006 + salt;
    r.MolybdenumOnSurface = 100007 + salt;
    r.ColonistClans = 1234 + salt;
    r.Supplies = 100009 + salt;
    r.Unknown37 = -100010 - salt;
    r.NeutroniumInGround = 200011 + salt;
    r.TritaniumInGround = 200012 + salt;
    r.DuraniumInGround = 200013 + salt;
    r.MolybdenumInGround = 200014 + salt;
    r.NeutroniumDensity = static_cast<int16_t>(15 + salt);
    r.TritaniumDensity = static_cast<int16_t>(16 + salt);
    r.DuraniumDensity = static_cast<int16_t>(17 + salt);
    r.MolybdenumDensity = static_cast<int16_t>(18 + salt);
    r.ColonistTax = static_cast<int16_t>(19 + salt);
    r.NativeTax = static_cast<int16_t>(20 + salt);
    r.ColonistHappiness = static_cast<int16_t>(-121 - salt);
    r.NativeHappiness = static_cast<int16_t>(82 + salt);
    r.NativeGovernment = static_cast<int16_t>(5 + salt);
    r.NativeClans = 300023 + salt;
    r.NativeRace = static_cast<int16_t>(3 + salt);
    r.TemperatureCode = static_cast<int16_t>(30 + salt);
    r.Unknown83 = static_cast<int16_t>(-26 - salt);
    return r;
}

inline Bytes DatabaseBytes(int16_t count, const PlanetTable& records) {
    Bytes out;
    Put16(out, count);
    for (const PlanetRecord& r : records) {
        Bytes record = RecordBytes(r);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

inline Bytes DatabaseBytes(const PlanetTable& records) {
    return DatabaseBytes(static_cast<int16_t>(records.size()), records);
}

// PLANET.NM with "Planet n" padded to 20 characters for every n but those given.
inline Bytes NamesBytes(const std::vector<std::pair<int, std::string>>& names = {}) {
    Bytes out;
    for (int n = 1; n <= 500; ++n) {
        std::string name = "Planet " + std::to_string(n);
        for (const auto& [number, given] : names) {
            if (number == n) {
                name = given;
            }
        }
        PutText(out, name, 20);
    }
    return out;
}

// Writes `size` bytes as the whole of the file at `path`; returns false when it cannot be written.
inline bool WriteFile(const std::filesystem::path& path, const unsigned char* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

inline bool WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    return WriteFile(path, bytes.data(), bytes.size());
}

} // namespace sky::testing_fixtures
