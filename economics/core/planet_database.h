// The game's planetary database files: a database (a 16-bit record count, then 85-byte planet records)
// and PLANET.NM (500 names of 20 bytes) from the planets directory. All numbers are little-endian; the
// records are copied into PlanetRecord, which holds them as the file does, so the result does not depend
// on the machine.
//
// Both files are only ever read. A read goes into new objects and replaces the shared database only when
// both files were read whole, so a damaged or missing file never costs the player the planets already
// loaded. Failures that the game leaves open are failures here, with a message naming the file: a
// database shorter than its count says, a count of 0 or less, a missing PLANET.NM or one shorter than its
// 500 names, and a directory where a file should be.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shell/core/planet_record.h"
#include "shell/core/shared_state.h"
#include "shell/core/status.h"

namespace sky {

inline constexpr const char* kPlanetNamesFile = "PLANET.NM";
inline constexpr int kPlanetNamesFileSize = kPlanetNameCount * kPlanetNameLength;

using PlanetNameTable = std::array<std::string, kPlanetNameCount + 1>;

// One record from its 85 bytes; nothing when fewer bytes are given. Bytes after the 85th are ignored.
std::optional<PlanetRecord> ParsePlanetRecord(std::span<const unsigned char> bytes);

// The records of a database file's bytes, in file order. Returns the empty text on success, otherwise
// what is wrong (no count, a count of 0 or less, fewer bytes than the count needs); `planets` is written
// only on success. Bytes after the last counted record are ignored.
std::string ParsePlanetDatabase(std::span<const unsigned char> bytes, PlanetTable& planets);

// The names of PLANET.NM's bytes: entry n (1..500) gets the 20 bytes at 20 x (n - 1), untrimmed; entry 0
// stays empty. Returns the empty text on success, else what is wrong; `names` is written only on success.
std::string ParsePlanetNames(std::span<const unsigned char> bytes, PlanetNameTable& names);

// The file holding the planet names in `planetsDir`: PLANET.NM when a file of exactly that name exists,
// else the first (by name) whose name matches it without regard to letter case, as the names file of a
// game copied from a system that ignores case may be stored as "planet.nm". The directory and the name
// are joined with the platform's separator. Nothing when there is none.
std::optional<std::string> FindPlanetNamesFile(const std::string& planetsDir);

// Reads a database file (`path`) into `planets`; on failure `planets` is untouched.
Status ReadPlanetDatabaseFile(const std::string& path, PlanetTable& planets);

// Reads a planet names file (`path`) into `names`; on failure `names` is untouched.
Status ReadPlanetNamesFile(const std::string& path, PlanetNameTable& names);

// Reads the database at `path` and PLANET.NM from PlanetsDir. On success PlanetCount, Planets and
// PlanetNames describe them and DatabaseLoaded becomes true, as the very last step. On failure the shared
// database, DatabaseLoaded included, stays as it was, and the message says which file is wrong and how.
Status ReadPlanetDatabase(SharedState& shared, const std::string& path);

} // namespace sky
