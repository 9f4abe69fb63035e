// Reading and writing PATHS.LST; see paths_list.h.
#include "paths_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "shell/core/file_kind.h"

namespace sky {

namespace fs = std::filesystem;

namespace {

// Directories are a few hundred bytes at most; a larger file is not a settings file of this program.
constexpr std::uintmax_t kLargestPathsList = 64 * 1024;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// No directory name holds a control character: one inside an item is a damaged file (a quote that lost
// its partner and ran over the line end, or binary data), never a directory.
bool HoldsControlCharacter(std::string_view item) {
    for (unsigned char c : item) {
        if (c < 0x20 || c == 0x7F) {
            return true;
        }
    }
    return false;
}

enum class ItemRead { Read, Missing, Damaged };

// One delimited item in the manner of the game's own settings reader: blanks before the item are skipped,
// a quoted item runs to the closing quote, an unquoted one to the next comma or line end; whatever stands
// between the item and the next delimiter is passed over.
ItemRead ReadItem(std::string_view text, size_t& pos, std::string& item, std::string& problem) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || IsLineEnd(text[pos]))) {
        ++pos;
    }
    if (pos >= text.size()) {
        return ItemRead::Missing;
    }
    item.clear();
    if (text[pos] == '"') {
        const size_t close = text.find('"', pos + 1);
        if (close == std::string_view::npos) {
            problem = "a directory has no closing quote";
            return ItemRead::Damaged;
        }
        item.assign(text.substr(pos + 1, close - pos - 1));
        pos = close + 1;
        while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) {
            ++pos;
        }
    } else {
        size_t end = pos;
        while (end < text.size() && text[end] != ',' && !IsLineEnd(text[end])) {
            ++end;
        }
        item.assign(text.substr(pos, end - pos));
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) {
            item.pop_back();
        }
        pos = end;
    }
    if (HoldsControlCharacter(item)) {
        problem = "it holds characters that no directory name holds";
        return ItemRead::Damaged;
    }
    if (pos < text.size() && text[pos] == ',') {
        ++pos;
    }
    return ItemRead::Read;
}

bool EntryExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Whether the entry found under kPathsListName in the start directory is stored under exactly that
// name. An entry that the same name in small letters does not find is on a file system that tells case
// apart, where the lookup matched the name exactly; only when both names find an entry (a file system
// that ignores case, or two files) is the stored spelling read from the directory, which costs more than
// all the rest of the start-up.
bool StoredUnderExactName(const std::string& startDir) {
    std::string lower = kPathsListName;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (!EntryExists(fs::path(startDir) / lower)) {
        return true;
    }
    std::error_code error;
    for (fs::directory_iterator it(startDir, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename() == kPathsListName) {
            return true;
        }
    }
    return false;
}

std::string CannotRead(const std::string& path, const std::string& reason) {
    return "The settings file " + path + " cannot be read: " + reason + ".";
}

// Reads the whole of an opened settings file into `text`, in as few reads as its size needs.
Status ReadSmallFile(int file, const std::string& path, std::string& text) {
    char chunk[4096];
    while (text.size() <= kLargestPathsList) {
        const ssize_t got = ::read(file, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Status::Failure(CannotRead(path, std::strerror(errno)));
        }
        if (got == 0) {
            return Status::Success();
        }
        text.append(chunk, static_cast<size_t>(got));
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    const std::string bytes = error ? "more than " + std::to_string(kLargestPathsList) : std::to_string(size);
    return Status::Failure(
        CannotRead(path, "at " + bytes + " bytes it is far too large to hold two directories"));
}

// A UTF-8 byte-order mark, which some editors put before the line, is no part of the planets directory.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

std::string CannotWrite(const std::string& path, const std::string& reason) {
    return "The settings file " + path + " could not be written: " + reason +
           ". The earlier settings are kept.";
}

// The file that a save replaces: PATHS.LST itself, or, where PATHS.LST is a symbolic link, the file it
// leads to, so that a settings file shared through a link stays shared. Empty with `problem` set when the
// links go round in a circle.
fs::path SaveTarget(const fs::path& pathsList, std::string& problem) {
    fs::path target = pathsList;
    for (int links = 0; links < 40; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) {
            return target;
        }
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            problem = error.message();
            return {};
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    problem = "its symbolic links lead round in a circle";
    return {};
}

// Writes all of `text` to `file`, then forces it to the disk: a rename of a file whose data is still in
// the cache can leave an empty PATHS.LST after a crash.
bool WriteAndSync(int file, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(file, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            if (wrote == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return ::fsync(file) == 0;
}

// The permissions the new file gets: those of the file it replaces, or what a new file gets.
mode_t PermissionsFor(const fs::path& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        return info.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::string PathsListPath(const std::string& startDir) {
    return (fs::path(startDir) / kPathsListName).string();
}

bool ParsePathsList(std::string_view text, PathsListItems& items, std::string* problem) {
    std::string why;
    size_t pos = 0;
    text = WithoutByteOrderMark(text);
    ItemRead read = ReadItem(text, pos, items.PlanetsDir, why);
    if (read == ItemRead::Read) {
        read = ReadItem(text, pos, items.GameDir, why);
    }
    if (read == ItemRead::Missing) {
        why = "it does not hold the two directories it should (the planets directory and the game directory)";
    }
    if (problem != nullptr) {
        *problem = why;
    }
    return read == ItemRead::Read;
}

std::string FormatPathsList(const std::string& planetsDir, const std::string& gameDir) {
    return "\"" + planetsDir + "\",\"" + gameDir + "\"\r\n";
}

std::string PathsListDirectoryProblem(const std::string& directory) {
    if (directory.find('"') != std::string::npos) {
        return "the settings file cannot hold a directory whose name has a double quote (\") in it";
    }
    if (HoldsControlCharacter(directory)) {
        return "the settings file cannot hold a directory whose name has control characters in it";
    }
    return {};
}

Status ReadPathsList(SharedState& state) {
    state.PlanetsDir.clear();
    state.GameDir.clear();
    const std::string path = PathsListPath(state.StartDir);

    // The start-up waits for this file, so the common cases take one opening: no file by this name
    // means none in any case, and the missing file is no error. Opened without waiting, so that a pipe
    // in its place cannot hold up the start.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        const int reason = errno;
        if (!EntryExists(path)) {
            return Status::Success();
        }
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            return Status::Failure(CannotRead(path, NotARegularFile(info.st_mode)));
        }
        return Status::Failure(CannotRead(path, std::strerror(reason)));
    }
    struct stat info {};
    Status read = Status::Success();
    std::string text;
    if (::fstat(file, &info) != 0) {
        read = Status::Failure(CannotRead(path, std::strerror(errno)));
    } else if (!S_ISREG(info.st_mode)) {
        read = Status::Failure(CannotRead(path, NotARegularFile(info.st_mode)));
    } else if (!StoredUnderExactName(state.StartDir)) {
        // Only a file stored under exactly this name counts: "paths.lst" is somebody else's file, also on
        // a file system that ignores letter case.
        ::close(file);
        return Status::Success();
    } else {
        read = ReadSmallFile(file, path, text);
    }
    ::close(file);
    if (!read) {
        return read;
    }
    PathsListItems items;
    std::string problem;
    if (!ParsePathsList(text, items, &problem)) {
        return Status::Failure("The settings file " + path + " is damaged: " + problem +
                               "; please set the directories again.");
    }
    state.PlanetsDir = items.PlanetsDir;
    state.GameDir = items.GameDir;
    return Status::Success();
}

Status WritePathsList(const SharedState& state) {
    const std::string pathsList = PathsListPath(state.StartDir);
    for (const std::string* directory : {&state.PlanetsDir, &state.GameDir}) {
        if (std::string problem = PathsListDirectoryProblem(*directory); !problem.empty()) {
            return Status::Failure(CannotWrite(pathsList, problem + ": " + *directory));
        }
    }
    std::string problem;
    const fs::path target = SaveTarget(pathsList, problem);
    if (target.empty()) {
        return Status::Failure(CannotWrite(pathsList, problem));
    }
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        // Replacing a directory, device or pipe that stands in its place would destroy something that is
        // not a settings file.
        return Status::Failure(CannotWrite(pathsList, NotARegularFile(info.st_mode)));
    }

    // A name of its own, made only if nothing has it (mkstemp opens with O_EXCL): a link planted under
    // any name cannot redirect the write.
    std::string temporary = target.string() + ".XXXXXX";
    const int file = ::mkstemp(temporary.data());
    if (file < 0) {
        const std::string directory = target.parent_path().string();
        return Status::Failure(
            CannotWrite(pathsList, "the directory " + (directory.empty() ? "." : directory) +
                                       " does not take a new file (" + std::strerror(errno) + ")"));
    }
    const auto fail = [&](int reason) {
        ::close(file);
        ::unlink(temporary.c_str());
        return Status::Failure(CannotWrite(pathsList, std::strerror(reason)));
    };
    if (::fchmod(file, PermissionsFor(target)) != 0) {
        return fail(errno);
    }
    if (!WriteAndSync(file, FormatPathsList(state.PlanetsDir, state.GameDir))) {
        return fail(errno);
    }
    if (::close(file) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        return Status::Failure(CannotWrite(pathsList, std::strerror(reason)));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        return Status::Failure(CannotWrite(pathsList, std::strerror(reason)));
    }
    // The rename itself reaches the disk with the directory.
    const int directory = ::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return Status::Success();
}

} // namespace sky
