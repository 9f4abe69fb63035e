// Reading the planetary database files; see planet_database.h.
#include "economics/core/planet_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "shell/core/file_kind.h"

namespace sky {

namespace fs = std::filesystem;

namespace {

// The record count at the start of a database's bytes, which hold at least two.
int16_t RecordCount(const unsigned char* bytes) {
    LittleEndian<int16_t> count;
    std::memcpy(&count, bytes, sizeof count);
    return count;
}

// Fills every field of `count` records from their bytes, one copy for all of them: the record is the
// file's record byte for byte (see planet_record.h).
void DecodeRecords(const unsigned char* bytes, size_t count, PlanetRecord* records) {
    std::memcpy(records, bytes, count * sizeof(PlanetRecord));
}

std::string Bytes(size_t count) {
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

// What is wrong with a database that holds `held` bytes, the first two of which give `count`; nothing
// when it holds every record its count says.
std::string DatabaseProblem(size_t held, int16_t count) {
    if (held < 2) {
        return "it holds " + Bytes(held) + ", too few for the record count";
    }
    if (count <= 0) {
        return "its record count is " + std::to_string(count) + ", but a database holds at least one planet";
    }
    const size_t needed = 2 + static_cast<size_t>(count) * kPlanetRecordSize;
    if (held < needed) {
        return "its record count of " + std::to_string(count) + " needs " + std::to_string(needed) +
               " bytes, but it holds only " + Bytes(held);
    }
    return {};
}

std::string DatabaseProblem(std::span<const unsigned char> bytes) {
    return DatabaseProblem(bytes.size(), bytes.size() < 2 ? int16_t{0} : RecordCount(bytes.data()));
}

// Decodes the records of bytes that DatabaseProblem found sound into `planets`, reusing its storage.
void DecodeDatabase(std::span<const unsigned char> bytes, PlanetTable& planets) {
    const auto count = static_cast<size_t>(RecordCount(bytes.data()));
    planets.resize(count);
    DecodeRecords(bytes.data() + 2, count, planets.data());
}

std::string NamesProblem(std::span<const unsigned char> bytes) {
    if (bytes.size() < static_cast<size_t>(kPlanetNamesFileSize)) {
        return "it holds " + Bytes(bytes.size()) + ", too few for the " + std::to_string(kPlanetNameCount) +
               " names of " + std::to_string(kPlanetNameLength) + " characters (" +
               std::to_string(kPlanetNamesFileSize) + " bytes)";
    }
    return {};
}

// The names are written into the table's strings, which keep their storage from the last reading.
void DecodeNames(std::span<const unsigned char> bytes, PlanetNameTable& names) {
    names[0].clear();
    for (size_t n = 1; n <= static_cast<size_t>(kPlanetNameCount); ++n) {
        const char* name = reinterpret_cast<const char*>(bytes.data()) + kPlanetNameLength * (n - 1);
        // A name of the full width read before is overwritten in place, without a new allocation.
        if (names[n].size() == static_cast<size_t>(kPlanetNameLength)) {
            std::memcpy(names[n].data(), name, kPlanetNameLength);
        } else {
            names[n].assign(name, kPlanetNameLength);
        }
    }
}

// A file's bytes, read into storage that is not zeroed first.
struct FileBytes {
    std::unique_ptr<unsigned char[]> Data;
    size_t Size = 0;

    std::span<const unsigned char> View() const { return {Data.get(), Size}; }
};

// A file opened for reading, unbuffered: the bytes go straight into the reader's storage, not through
// the stream's own. Opened without waiting, so that a pipe or device in the file's place cannot hold up
// the reader, and taken only when it is a regular file (or a directory, which Unreachable tells).
// Closed when it goes out of scope.
class InputFile {
public:
    explicit InputFile(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            openError_ = std::strerror(errno);
            return;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            openError_ = std::strerror(errno);
        } else if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
            openError_ = NotARegularFile(info.st_mode);
        } else if ((file_ = ::fdopen(fd, "rb")) == nullptr) {
            openError_ = std::strerror(errno);
        }
        if (file_ == nullptr) {
            ::close(fd);
            return;
        }
        std::setvbuf(file_, nullptr, _IONBF, 0);
    }
    ~InputFile() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // Why the opening failed, for the player's message ("Permission denied").
    const std::string& OpenError() const { return openError_; }

    // Reads up to `wanted` bytes into `into`: the count read, fewer only at the end of the file; nothing
    // when the file could not be read.
    std::optional<size_t> Read(void* into, size_t wanted) {
        auto* bytes = static_cast<unsigned char*>(into);
        size_t got = 0;
        while (got < wanted) {
            const size_t n = std::fread(bytes + got, 1, wanted - got, file_);
            if (n == 0) {
                break;
            }
            got += n;
        }
        if (std::ferror(file_) != 0) {
            return std::nullopt;
        }
        return got;
    }

private:
    std::FILE* file_ = nullptr;
    std::string openError_;
};

Status CannotOpen(const std::string& what, const std::string& reason) {
    return Status::Failure(what + " cannot be opened for reading: " + reason + ".");
}

Status CannotReadToTheEnd(const std::string& what) {
    return Status::Failure(what + " could not be read to its end.");
}

// Why a file that could not be opened or read is out of reach: missing, a directory (which opens but
// does not read on some systems), or out of reach for a reason of its own; `otherwise` when the file looks
// sound. Looked up only after the failure, so that the common case costs only the opening and the reading.
// `what` names the file for the player ("The planetary database /x/PDATA1.DAT").
Status Unreachable(const std::string& path, const std::string& what, const Status& otherwise) {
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
    return otherwise;
}

// Reads a database's records into `records`, a table of the reader's own, so that a failure leaves the
// caller's database as it was: the count first, then all the records with one read straight into the
// table's storage, whose layout is the file's.
Status ReadDatabaseRecords(const std::string& path, PlanetTable& records) {
    const std::string what = "The planetary database " + path;
    InputFile file(path);
    if (!file.IsOpen()) {
        return Unreachable(path, what, CannotOpen(what, file.OpenError()));
    }
    const auto problem = [&what](const std::string& text) {
        return Status::Failure(what + " cannot be read: " + text + ".");
    };
    unsigned char head[2];
    const std::optional<size_t> headRead = file.Read(head, sizeof head);
    if (!headRead) {
        return Unreachable(path, what, CannotReadToTheEnd(what));
    }
    const int16_t count = *headRead < sizeof head ? int16_t{0} : RecordCount(head);
    if (*headRead < sizeof head || count <= 0) {
        return problem(DatabaseProblem(*headRead, count));
    }
    records.resize(static_cast<size_t>(count));
    const size_t wanted = records.size() * sizeof(PlanetRecord);
    const std::optional<size_t> got = file.Read(records.data(), wanted);
    if (!got) {
        return Unreachable(path, what, CannotReadToTheEnd(what));
    }
    if (std::string text = DatabaseProblem(sizeof head + *got, count); !text.empty()) {
        return problem(text);
    }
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
    PlanetRecord r{};
    DecodeRecords(bytes.data(), 1, &r);
    return r;
}

std::string ParsePlanetDatabase(std::span<const unsigned char> bytes, PlanetTable& planets) {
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

std::string NamesFileWhat(const std::string& path) {
    return "The planet names file " + path;
}

Status CheckNamesBytes(const std::string& path, const FileBytes& bytes) {
    if (std::string problem = NamesProblem(bytes.View()); !problem.empty()) {
        return Status::Failure(NamesFileWhat(path) + " cannot be read: " + problem + ".");
    }
    return Status::Success();
}

// Reads an opened names file, up to the size of its 500 names, and checks the bytes.
Status ReadNames(InputFile& file, const std::string& path, FileBytes& bytes) {
    bytes.Data.reset(new unsigned char[kPlanetNamesFileSize]);
    const std::optional<size_t> got = file.Read(bytes.Data.get(), kPlanetNamesFileSize);
    if (!got) {
        const std::string what = NamesFileWhat(path);
        return Unreachable(path, what, CannotReadToTheEnd(what));
    }
    bytes.Size = *got;
    return CheckNamesBytes(path, bytes);
}

Status ReadNamesBytes(const std::string& path, FileBytes& bytes) {
    InputFile file(path);
    if (!file.IsOpen()) {
        const std::string what = NamesFileWhat(path);
        return Unreachable(path, what, CannotOpen(what, file.OpenError()));
    }
    return ReadNames(file, path, bytes);
}

// The names file of the planets directory: nearly always a file under its exact name, read with one
// opening and one read. Only when it cannot be opened is the directory searched for the file.
Status ReadNamesOfDirectory(const std::string& planetsDir, FileBytes& bytes) {
    const std::string exact = (fs::path(planetsDir) / kPlanetNamesFile).string();
    if (InputFile file(exact); file.IsOpen()) {
        return ReadNames(file, exact, bytes);
    }
    const std::optional<std::string> namesPath = FindPlanetNamesFile(planetsDir);
    if (!namesPath) {
        return Status::Failure(NamesFileWhat(kPlanetNamesFile) +
                               " cannot be read: it is not in the planets directory " + planetsDir + ".");
    }
    return ReadNamesBytes(*namesPath, bytes);
}

} // namespace

Status ReadPlanetDatabaseFile(const std::string& path, PlanetTable& planets) {
    PlanetTable records;
    if (Status status = ReadDatabaseRecords(path, records); !status) {
        return status;
    }
    planets = std::move(records);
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
    // Both files are read and checked before the shared database changes: a failure keeps the database
    // read before; a success takes the new records' table over and writes the names into the shared
    // table's own strings.
    PlanetTable records;
    if (Status status = ReadDatabaseRecords(path, records); !status) {
        return status;
    }
    if (shared.PlanetsDir.empty()) {
        return Status::Failure(NamesFileWhat(kPlanetNamesFile) +
                               " cannot be found: no planets directory is set. Set it under Set Default "
                               "Directories.");
    }
    FileBytes names;
    if (Status status = ReadNamesOfDirectory(shared.PlanetsDir, names); !status) {
        return status;
    }
    shared.Planets = std::move(records);
    DecodeNames(names.View(), shared.PlanetNames);
    shared.PlanetCount = static_cast<int16_t>(shared.Planets.size());
    shared.DatabaseLoaded = kTrue;
    return Status::Success();
}

} // namespace sky
