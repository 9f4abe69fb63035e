// Planetary databases and PLANET.NM written for the benchmarks: little-endian fields at the offsets of the
// game's 85-byte record, every field within the range the simulator shows, names made of syllables and
// padded to 20 characters as the game pads them. A fixed seed makes every run measure the same files.
#pragma once

#include <cstdint>
#include <string>

namespace sky::bench {

// Writes a database of `count` planet records (1 to 32767) to `path`; planet numbers run through 1..500,
// so a large database names each planet many times over, as the list then has to show.
void WritePlanetDatabase(const std::string& path, int count, uint32_t seed);

// Writes the 500 names of PLANET.NM to `path`.
void WritePlanetNames(const std::string& path, uint32_t seed);

// Writes PATHS.LST into `directory` with the two game directories, as the program stores it.
void WritePathsList(const std::string& directory, const std::string& planetsDir, const std::string& gameDir);

} // namespace sky::bench
