// Reading the planetary database files; see planet_database.h.
#include "economics/core/planet_database.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace sky {

namespace fs = std::filesystem;

namespace {

// The count is a signed 16-bit number, so no database is longer than this; reading stops there.
constexpr size_t kLargestDatabase = 2 + static_cast<size_t>(kPlanetRecordSize) * 32767;

// Little-endian fields of a record, by offset. Each field is loaded with one copy of its bytes, turned
// around only on a big-endian machine: a byte-by-byte assembly of every field made decoding a large
// database cost several times reading it.
class RecordBytes {
public:
    explicit RecordBytes(const unsigned char* bytes) : bytes_(bytes) {}
    explicit RecordBytes(std::span<const unsigned char> bytes) : bytes_(bytes.data()) {}

    int16_t Int16(size_t offset) const {
        uint16_t value;
        std::memcpy(&value, bytes_ + offset, sizeof value);
        if constexpr (std::endian::native == std::endian::big) {
            value = static_cast<uint16_t>(value << 8 | value >> 8);
        }
        return static_cast<int16_t>(value);
    }

    int32_t Int32(size_t offset) const {
        uint32_t value;
        std::memcpy(&value, bytes_ + offset, sizeof value);
        if constexpr (std::endian::native == std::endian::big) {
            value = (value << 24) | ((value << 8) & 0x00FF0000u) | ((value >> 8) & 0x0000FF00u) | (value >> 24);
        }
        return static_cast<int32_t>(value);
    }

    const char* Chars(size_t offset) const { return reinterpret_cast<const char*>(bytes_ + offset); }

    std::string Text(size_t offset, size_t length) const { return std::string(Chars(offset), length); }

private:
    const unsigned char* bytes_;
};

// Fills every field of `r` from the record's bytes. The record's own strings keep their storage, so a
// table read again into the same records allocates nothing.
void DecodeRecord(const RecordBytes& b, PlanetRecord& r) {
    // On disk each group of minerals runs neutronium, tritanium, duranium, molybdenum.
    r.Owner = b.Int16(0);
    r.PlanetNumber = b.Int16(2);
    // A record read before already holds a code of three characters: overwriting them in place is a
    // fraction of a general assignment, which showed in the decoding of every record.
    if (r.FriendlyCode.size() == 3) {
        std::memcpy(r.FriendlyCode.data(), b.Chars(4), 3);
    } else {
        r.FriendlyCode.assign(b.Chars(4), 3);
    }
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
}

std::string Bytes(size_t count) { return std::to_string(count) + (count == 1 ? " byte" : " bytes"); }

// What is wrong with a database's bytes, or nothing; checked before any record is decoded.
std::string DatabaseProblem(std::span<const unsigned char> bytes) {
    if (bytes.size() < 2) {
        return "it holds " + Bytes(bytes.size()) + ", too few for the record count";
    }
    const int16_t count = RecordBytes(bytes).Int16(0);
    if (count <= 0) {
        return "its record count is " + std::to_string(count) + ", but a database holds at least one planet";
    }
    const size_t needed = 2 + static_cast<size_t>(count) * kPlanetRecordSize;
    if (bytes.size() < needed) {
        return "its record count of " + std::to_string(count) + " needs " + std::to_string(needed) +
               " bytes, but it holds only " + Bytes(bytes.size());
    }
    return {};
}

// Decodes the records of bytes that DatabaseProblem found sound into `planets`, reusing its records.
void DecodeDatabase(std::span<const unsigned char> bytes, std::vector<PlanetRecord>& planets) {
    const auto count = static_cast<size_t>(RecordBytes(bytes).Int16(0));
    planets.resize(count);
    const unsigned char* record = bytes.data() + 2;
    for (PlanetRecord& planet : planets) {
        DecodeRecord(RecordBytes(record), planet);
        record += kPlanetRecordSize;
    }
}

std::string NamesProblem(std::span<const unsigned char> bytes) {
    if (bytes.size() < static_cast<size_t>(kPlanetNamesFileSize)) {
        return "it holds " + Bytes(bytes.size()) + ", too few for the " +
               std::to_string(kPlanetNameCount) + " names of " + std::to_string(kPlanetNameLength) +
               " characters (" + std::to_string(kPlanetNamesFileSize) + " bytes)";
    }
    return {};
}

// The names are written into the table's strings, which keep their storage from the last reading.
void DecodeNames(std::span<const unsigned char> bytes, PlanetNameTable& names) {
    const RecordBytes b(bytes);
    names[0].clear();
    for (size_t n = 1; n <= static_cast<size_t>(kPlanetNameCount); ++n) {
        const char* name = b.Chars(kPlanetNameLength * (n - 1));
        // As with the friendly codes: a name of the full width read before is overwritten in place.
        if (names[n].size() == static_cast<size_t>(kPlanetNameLength)) {
            std::memcpy(names[n].data(), name, kPlanetNameLength);
        } else {
            names[n].assign(name, kPlanetNameLength);
        }
    }
}

// A file's bytes, read whole with one call into storage that is not zeroed first.
struct FileBytes {
    std::unique_ptr<unsigned char[]> Data;
    size_t Size = 0;

    std::span<const unsigned char> View() const { return {Data.get(), Size}; }
};

// Reads the first `wanted` bytes of a file whose size has been looked up.
Status ReadOpenedFile(const std::string& path, const std::string& what, size_t wanted, FileBytes& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return Status::Failure(what + " cannot be opened for reading.");
    }
    // Unbuffered: the bytes go straight into the buffer, not through the stream's own.
    std::setvbuf(file, nullptr, _IONBF, 0);
    bytes.Data.reset(new unsigned char[std::max<size_t>(wanted, 1)]);
    size_t got = 0;
    while (got < wanted) {
        const size_t n = std::fread(bytes.Data.get() + got, 1, wanted - got, file);
        if (n == 0) {
            break;
        }
        got += n;
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return Status::Failure(what + " could not be read to its end.");
    }
    bytes.Size = got;
    return Status::Success();
}

// Reads at most `limit` bytes of a file that is expected to be there; fails for a file that is missing,
// a directory or unreadable. `what` names the file for the player ("The planetary database /x/PDATA1.DAT").
Status ReadFilePrefix(const std::string& path, const std::string& what, size_t limit, FileBytes& bytes) {
    // The buffer is no longer than the file: zeroing the largest database's 2.8 MB for every file cost a
    // small database ten times its reading. A file whose size cannot be told is read up to the limit.
    // The size of a regular file comes with one look-up of the path; only a file without one (missing, a
    // directory, a device) is looked at again to tell the player what is wrong with it. Each look-up is a
    // system call that costs as much as reading a small file.
    std::error_code sizeError;
    const std::uintmax_t fileSize = fs::file_size(path, sizeError);
    if (sizeError) {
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
    }
    const size_t wanted = sizeError ? limit : static_cast<size_t>(std::min<std::uintmax_t>(fileSize, limit));
    return ReadOpenedFile(path, what, wanted, bytes);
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
    PlanetRecord r;
    DecodeRecord(RecordBytes(bytes), r);
    return r;
}

std::string ParsePlanetDatabase(std::span<const unsigned char> bytes, std::vector<PlanetRecord>& planets) {
    if (std::string problem = DatabaseProblem(bytes); !problem.empty()) {
        return problem;
    }
    DecodeDatabase(bytes, planets);
    return {};
}

std::string ParsePlanetNames(std::span<const unsigned char> bytes, PlanetNameTable& names) {
    if (std::string problem = NamesProblem(bytes); !problem.empty()) {
        return problem;
    }
    DecodeNames(bytes, names);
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

namespace {

Status ReadDatabaseBytes(const std::string& path, FileBytes& bytes) {
    const std::string what = "The planetary database " + path;
    if (Status status = ReadFilePrefix(path, what, kLargestDatabase, bytes); !status) {
        return status;
    }
    if (std::string problem = DatabaseProblem(bytes.View()); !problem.empty()) {
        return Status::Failure(what + " cannot be read: " + problem + ".");
    }
    return Status::Success();
}

Status CheckNamesBytes(const std::string& path, const FileBytes& bytes) {
    if (std::string problem = NamesProblem(bytes.View()); !problem.empty()) {
        return Status::Failure("The planet names file " + path + " cannot be read: " + problem + ".");
    }
    return Status::Success();
}

Status ReadNamesBytes(const std::string& path, FileBytes& bytes) {
    const std::string what = "The planet names file " + path;
    if (Status status = ReadFilePrefix(path, what, kPlanetNamesFileSize, bytes); !status) {
        return status;
    }
    return CheckNamesBytes(path, bytes);
}

// The names file of the planets directory: nearly always a regular file under its exact name, whose
// size, looked up once, says both that it is there and how much to read. Only without one is the
// directory searched for the file.
Status ReadNamesOfDirectory(const std::string& planetsDir, FileBytes& bytes) {
    const std::string exact = (fs::path(planetsDir) / kPlanetNamesFile).string();
    std::error_code error;
    const std::uintmax_t size = fs::file_size(exact, error);
    if (!error) {
        const std::string what = "The planet names file " + exact;
        const size_t wanted = static_cast<size_t>(std::min<std::uintmax_t>(size, kPlanetNamesFileSize));
        if (Status status = ReadOpenedFile(exact, what, wanted, bytes); !status) {
            return status;
        }
        return CheckNamesBytes(exact, bytes);
    }
    const std::optional<std::string> namesPath = FindPlanetNamesFile(planetsDir);
    if (!namesPath) {
        return Status::Failure(std::string("The planet names file ") + kPlanetNamesFile +
                               " cannot be read: it is not in the planets directory " + planetsDir + ".");
    }
    return ReadNamesBytes(*namesPath, bytes);
}

} // namespace

Status ReadPlanetDatabaseFile(const std::string& path, std::vector<PlanetRecord>& planets) {
    FileBytes bytes;
    if (Status status = ReadDatabaseBytes(path, bytes); !status) {
        return status;
    }
    DecodeDatabase(bytes.View(), planets);
    return Status::Success();
}

Status ReadPlanetNamesFile(const std::string& path, PlanetNameTable& names) {
    FileBytes bytes;
    if (Status status = ReadNamesBytes(path, bytes); !status) {
        return status;
    }
    DecodeNames(bytes.View(), names);
    return Status::Success();
}

Status ReadPlanetDatabase(SharedState& shared, const std::string& path) {
    // Both files are read and checked before anything is decoded: a failure keeps the database read
    // before, and a success decodes straight into the shared table, reusing its records and names.
    FileBytes database;
    if (Status status = ReadDatabaseBytes(path, database); !status) {
        return status;
    }
    if (shared.PlanetsDir.empty()) {
        return Status::Failure(std::string("The planet names file ") + kPlanetNamesFile +
                               " cannot be found: no planets directory is set. Set it under Set Default "
                               "Directories.");
    }
    FileBytes names;
    if (Status status = ReadNamesOfDirectory(shared.PlanetsDir, names); !status) {
        return status;
    }
    DecodeDatabase(database.View(), shared.Planets);
    DecodeNames(names.View(), shared.PlanetNames);
    shared.PlanetCount = static_cast<int16_t>(shared.Planets.size());
    shared.DatabaseLoaded = kTrue;
    return Status::Success();
}

} // namespace sky
