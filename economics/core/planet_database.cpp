// Reading the planetary database files; see planet_database.h.
#include "economics/core/planet_database.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace sky {

namespace fs = std::filesystem;

namespace {

// The count is a signed 16-bit number, so no database is longer than this; reading stops there.
constexpr size_t kLargestDatabase = 2 + static_cast<size_t>(kPlanetRecordSize) * 32767;

// Little-endian fields of a record, by offset.
class RecordBytes {
public:
    explicit RecordBytes(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    int16_t Int16(size_t offset) const {
        return static_cast<int16_t>(static_cast<uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8));
    }

    int32_t Int32(size_t offset) const {
        uint32_t value = 0;
        for (size_t i = 4; i-- > 0;) {
            value = value << 8 | bytes_[offset + i];
        }
        return static_cast<int32_t>(value);
    }

    std::string Text(size_t offset, size_t length) const {
        return std::string(reinterpret_cast<const char*>(bytes_.data() + offset), length);
    }

private:
    std::span<const unsigned char> bytes_;
};

// Reads at most `limit` bytes of a file that is expected to be there; fails for a file that is missing,
// a directory or unreadable. `what` names the file for the player ("The planetary database /x/PDATA1.DAT").
Status ReadFilePrefix(const std::string& path, const std::string& what, size_t limit,
                      std::vector<unsigned char>& bytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return Status::Failure(what + " cannot be read: there is no such file.");
    }
    if (status.type() == fs::file_type::directory) {
        return Status::Failure(what + " cannot be read: it is a directory, not a file.");
    }
    if (error) {
        return Status::Failure(what + " cannot be read: " + error.message() + ".");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Status::Failure(what + " cannot be opened for reading.");
    }
    // The buffer is no longer than the file: zeroing the largest database's 2.8 MB for every file cost a
    // small database ten times its reading. A file whose size cannot be told is read up to the limit.
    std::error_code sizeError;
    const std::uintmax_t fileSize = fs::file_size(path, sizeError);
    const size_t wanted = sizeError ? limit : static_cast<size_t>(std::min<std::uintmax_t>(fileSize, limit));
    bytes.assign(wanted, 0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(wanted));
    if (in.bad()) {
        return Status::Failure(what + " could not be read to its end.");
    }
    bytes.resize(static_cast<size_t>(in.gcount()));
    return Status::Success();
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<PlanetRecord> ParsePlanetRecord(std::span<const unsigned char> bytes) {
    if (bytes.size() < static_cast<size_t>(kPlanetRecordSize)) {
        return std::nullopt;
    }
    // On disk each group of minerals runs neutronium, tritanium, duranium, molybdenum.
    const RecordBytes b(bytes);
    PlanetRecord r;
    r.Owner = b.Int16(0);
    r.PlanetNumber = b.Int16(2);
    r.FriendlyCode = b.Text(4, 3);
    r.Mines = b.Int16(7);
    r.Factories = b.Int16(9);
    r.Unknown11 = b.Int16(11);
    r.NeutroniumOnSurface = b.Int32(13);
    r.TritaniumOnSurface = b.Int32(17);
    r.DuraniumOnSurface = b.Int32(21);
    r.MolybdenumOnSurface = b.Int32(25);
    r.ColonistClans = b.Int32(29);
    r.Supplies = b.Int32(33);
    r.Unknown37 = b.Int32(37);
    r.NeutroniumInGround = b.Int32(41);
    r.TritaniumInGround = b.Int32(45);
    r.DuraniumInGround = b.Int32(49);
    r.MolybdenumInGround = b.Int32(53);
    r.NeutroniumDensity = b.Int16(57);
    r.TritaniumDensity = b.Int16(59);
    r.DuraniumDensity = b.Int16(61);
    r.MolybdenumDensity = b.Int16(63);
    r.ColonistTax = b.Int16(65);
    r.NativeTax = b.Int16(67);
    r.ColonistHappiness = b.Int16(69);
    r.NativeHappiness = b.Int16(71);
    r.NativeGovernment = b.Int16(73);
    r.NativeClans = b.Int32(75);
    r.NativeRace = b.Int16(79);
    r.TemperatureCode = b.Int16(81);
    r.Unknown83 = b.Int16(83);
    return r;
}

std::string ParsePlanetDatabase(std::span<const unsigned char> bytes, std::vector<PlanetRecord>& planets) {
    if (bytes.size() < 2) {
        return "it holds " + std::to_string(bytes.size()) + " bytes, too few for the record count";
    }
    const int16_t count = RecordBytes(bytes).Int16(0);
    if (count <= 0) {
        return "its record count is " + std::to_string(count) + ", but a database holds at least one planet";
    }
    const size_t needed = 2 + static_cast<size_t>(count) * kPlanetRecordSize;
    if (bytes.size() < needed) {
        return "its record count of " + std::to_string(count) + " needs " + std::to_string(needed) +
               " bytes, but it holds only " + std::to_string(bytes.size());
    }
    std::vector<PlanetRecord> records;
    records.reserve(static_cast<size_t>(count));
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        records.push_back(*ParsePlanetRecord(bytes.subspan(2 + i * kPlanetRecordSize, kPlanetRecordSize)));
    }
    planets = std::move(records);
    return {};
}

std::string ParsePlanetNames(std::span<const unsigned char> bytes, PlanetNameTable& names) {
    if (bytes.size() < static_cast<size_t>(kPlanetNamesFileSize)) {
        return "it holds " + std::to_string(bytes.size()) + " bytes, too few for the " +
               std::to_string(kPlanetNameCount) + " names of " + std::to_string(kPlanetNameLength) +
               " characters (" + std::to_string(kPlanetNamesFileSize) + " bytes)";
    }
    PlanetNameTable table{};
    const RecordBytes b(bytes);
    for (size_t n = 1; n <= static_cast<size_t>(kPlanetNameCount); ++n) {
        table[n] = b.Text(kPlanetNameLength * (n - 1), kPlanetNameLength);
    }
    names = std::move(table);
    return {};
}

std::optional<std::string> FindPlanetNamesFile(const std::string& planetsDir) {
    if (planetsDir.empty()) {
        return std::nullopt;
    }
    const fs::path exact = fs::path(planetsDir) / kPlanetNamesFile;
    std::error_code error;
    if (fs::exists(fs::symlink_status(exact, error))) {
        return exact.string();
    }
    std::optional<std::string> found;
    for (fs::directory_iterator it(planetsDir, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (SameNameIgnoringCase(name, kPlanetNamesFile)) {
            const std::string candidate = (fs::path(planetsDir) / name).string();
            if (!found || candidate < *found) {
                found = candidate;
            }
        }
    }
    return found;
}

Status ReadPlanetDatabaseFile(const std::string& path, std::vector<PlanetRecord>& planets) {
    const std::string what = "The planetary database " + path;
    std::vector<unsigned char> bytes;
    if (Status status = ReadFilePrefix(path, what, kLargestDatabase, bytes); !status) {
        return status;
    }
    if (std::string problem = ParsePlanetDatabase(bytes, planets); !problem.empty()) {
        return Status::Failure(what + " cannot be read: " + problem + ".");
    }
    return Status::Success();
}

Status ReadPlanetNamesFile(const std::string& path, PlanetNameTable& names) {
    const std::string what = "The planet names file " + path;
    std::vector<unsigned char> bytes;
    if (Status status = ReadFilePrefix(path, what, kPlanetNamesFileSize, bytes); !status) {
        return status;
    }
    if (std::string problem = ParsePlanetNames(bytes, names); !problem.empty()) {
        return Status::Failure(what + " cannot be read: " + problem + ".");
    }
    return Status::Success();
}

Status ReadPlanetDatabase(SharedState& shared, const std::string& path) {
    std::vector<PlanetRecord> planets;
    if (Status status = ReadPlanetDatabaseFile(path, planets); !status) {
        return status;
    }
    if (shared.PlanetsDir.empty()) {
        return Status::Failure(std::string("The planet names file ") + kPlanetNamesFile +
                               " cannot be found: no planets directory is set. Set it under Set Default "
                               "Directories.");
    }
    const std::optional<std::string> namesPath = FindPlanetNamesFile(shared.PlanetsDir);
    if (!namesPath) {
        return Status::Failure(std::string("The planet names file ") + kPlanetNamesFile +
                               " cannot be read: it is not in the planets directory " + shared.PlanetsDir +
                               ".");
    }
    PlanetNameTable names;
    if (Status status = ReadPlanetNamesFile(*namesPath, names); !status) {
        return status;
    }
    shared.PlanetCount = static_cast<int16_t>(planets.size());
    shared.Planets = std::move(planets);
    shared.PlanetNames = std::move(names);
    shared.DatabaseLoaded = kTrue;
    return Status::Success();
}

} // namespace sky
