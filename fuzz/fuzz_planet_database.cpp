// Fuzz target: a planetary database file and a planet names file of any content, read as the Open
// Planetary Database command reads them. The input is split in two: its first two bytes give the length
// of the database part (little-endian), the rest after it is PLANET.NM; the top bits of the length byte
// pair also choose how the names file is stored (exact name, another letter case, or missing).
//
// Properties: the parsers accept exactly the files that hold what their counts promise, read every field
// from its own offset, and never write their output on failure; the whole reader replaces the shared
// database only on success and otherwise keeps the planets already loaded, naming the file it refused.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "economics/core/planet_database.h"
#include "fuzz/check.h"
#include "fuzz/scratch_directory.h"
#include "shell/core/shared_state.h"

namespace {

using Bytes = std::span<const unsigned char>;

int16_t Int16At(Bytes bytes, size_t offset) {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[offset] + 256u * bytes[offset + 1]));
}

void CheckDatabaseParser(Bytes db) {
    sky::PlanetTable planets(1, sky::PlanetRecord{});
    planets[0].PlanetNumber = -1234;
    const std::string problem = sky::ParsePlanetDatabase(db, planets);
    const int count = db.size() >= 2 ? Int16At(db, 0) : 0;
    const bool whole = count > 0 && db.size() >= 2 + static_cast<size_t>(count) * sky::kPlanetRecordSize;
    SKY_FUZZ_CHECK(problem.empty() == whole,
                   "a database is accepted exactly when it holds a positive count and that many records");
    if (!whole) {
        SKY_FUZZ_CHECK(planets.size() == 1 && planets[0].PlanetNumber == -1234,
                       "a refused database must leave the records it was given untouched");
        return;
    }
    SKY_FUZZ_CHECK(planets.size() == static_cast<size_t>(count), "every counted record must be read");
    for (size_t i = 0; i < planets.size(); ++i) {
        const Bytes record = db.subspan(2 + i * sky::kPlanetRecordSize, sky::kPlanetRecordSize);
        SKY_FUZZ_CHECK(planets[i].Owner == Int16At(record, 0), "Owner is the 16-bit value at offset 0");
        SKY_FUZZ_CHECK(planets[i].PlanetNumber == Int16At(record, 2), "PlanetNumber is at offset 2");
        SKY_FUZZ_CHECK(std::memcmp(planets[i].FriendlyCode.data(), record.data() + 4, 3) == 0,
                       "the friendly code is the three characters at offset 4");
        SKY_FUZZ_CHECK(planets[i].TemperatureCode == Int16At(record, 81), "TemperatureCode is at offset 81");
        SKY_FUZZ_CHECK(planets[i].Unknown83 == Int16At(record, 83), "the last field is at offset 83");
    }
}

void CheckNamesParser(Bytes names) {
    sky::PlanetNameTable table{};
    table[1] = "earlier";
    const std::string problem = sky::ParsePlanetNames(names, table);
    const bool whole = names.size() >= static_cast<size_t>(sky::kPlanetNamesFileSize);
    SKY_FUZZ_CHECK(problem.empty() == whole, "PLANET.NM is accepted exactly when it holds 500 names");
    if (!whole) {
        SKY_FUZZ_CHECK(table[1] == "earlier", "a refused names file must leave the names untouched");
        return;
    }
    SKY_FUZZ_CHECK(table[0].empty(), "there is no planet 0");
    for (size_t n = 1; n <= static_cast<size_t>(sky::kPlanetNameCount); ++n) {
        SKY_FUZZ_CHECK(table[n].size() == static_cast<size_t>(sky::kPlanetNameLength),
                       "every name holds exactly 20 characters, trailing blanks included");
        SKY_FUZZ_CHECK(std::memcmp(table[n].data(), names.data() + 20 * (n - 1), 20) == 0,
                       "the name of planet n is the 20 bytes at 20 x (n - 1)");
    }
}

void CheckWholeReader(Bytes db, Bytes names, unsigned namesForm) {
    namespace fs = std::filesystem;
    const fs::path& dir = sky::fuzz::ScratchDirectory();
    const fs::path database = dir / "PDATA1.DAT";
    sky::fuzz::WriteBytes(database, db.data(), db.size());
    std::error_code ignored;
    fs::remove(dir / "PLANET.NM", ignored);
    fs::remove(dir / "Planet.nm", ignored);
    if (namesForm != 0) {
        sky::fuzz::WriteBytes(dir / (namesForm == 1 ? "PLANET.NM" : "Planet.nm"), names.data(), names.size());
    }

    sky::SharedState shared;
    shared.PlanetsDir = dir.string();
    shared.Planets.assign(1, sky::PlanetRecord{});
    shared.Planets[0].PlanetNumber = 77;
    shared.PlanetCount = 1;
    shared.PlanetNames[77] = "Earlier Planet      ";
    shared.DatabaseLoaded = sky::kTrue;
    const sky::SharedState before = shared;

    const sky::Status status = sky::ReadPlanetDatabase(shared, database.string());
    sky::PlanetTable planets;
    sky::PlanetNameTable table{};
    const bool dbGood = sky::ParsePlanetDatabase(db, planets).empty();
    const bool namesGood = namesForm != 0 && sky::ParsePlanetNames(names, table).empty();
    SKY_FUZZ_CHECK(status.Ok == (dbGood && namesGood),
                   "the reader succeeds exactly when both files hold what they must");
    if (status.Ok) {
        SKY_FUZZ_CHECK(shared.Planets == planets &&
                           shared.PlanetCount == static_cast<int16_t>(planets.size()),
                       "a successful read holds the records of the file");
        SKY_FUZZ_CHECK(shared.PlanetNames == table, "a successful read holds the names of PLANET.NM");
        SKY_FUZZ_CHECK(shared.DatabaseLoaded == sky::kTrue, "a successful read marks the database loaded");
    } else {
        SKY_FUZZ_CHECK(shared.Planets == before.Planets && shared.PlanetCount == before.PlanetCount &&
                           shared.PlanetNames == before.PlanetNames &&
                           shared.DatabaseLoaded == before.DatabaseLoaded,
                       "a failed read must keep the planets already loaded");
        const std::string refused = !dbGood ? database.string() : namesForm == 2 ? "Planet.nm" : "PLANET.NM";
        SKY_FUZZ_CHECK(status.Message.find(refused) != std::string::npos,
                       "the message must name the file that was refused");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const unsigned header = data[0] + 256u * data[1];
    const unsigned namesForm = (header >> 14) % 3;
    const size_t dbLength = std::min<size_t>(header & 0x3fffu, size - 2);
    const Bytes db(data + 2, dbLength);
    const Bytes names(data + 2 + dbLength, size - 2 - dbLength);

    CheckDatabaseParser(db);
    CheckNamesParser(names);
    CheckWholeReader(db, names, namesForm);
    return 0;
}
