// Reading and writing PATHS.LST; see paths_list.h.
#include "paths_list.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace sky {

namespace fs = std::filesystem;

namespace {

// Directories are a few hundred bytes at most; a larger file is not a settings file of this program.
constexpr std::uintmax_t kLargestPathsList = 64 * 1024;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// One delimited item in the manner of the game's own settings reader: blanks before the item are skipped,
// a quoted item runs to the closing quote, an unquoted one to the next comma or line end; whatever stands
// between the item and the next delimiter is passed over.
bool ReadItem(std::string_view text, size_t& pos, std::string& item) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || IsLineEnd(text[pos]))) {
        ++pos;
    }
    if (pos >= text.size()) {
        return false;
    }
    item.clear();
    if (text[pos] == '"') {
        size_t close = text.find('"', pos + 1);
        if (close == std::string_view::npos) {
            close = text.size();
        }
        item.assign(text.substr(pos + 1, close - pos - 1));
        pos = close == text.size() ? close : close + 1;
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
    if (pos < text.size() && text[pos] == ',') {
        ++pos;
    }
    return true;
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

Status DirectoryOrUnreadable(const std::string& path, const std::string& unreadable) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
        return Status::Failure(CannotRead(path, "it is a directory"));
    }
    return Status::Failure("The settings file " + path + " " + unreadable + ".");
}

// Reads the whole of an opened settings file into `text`, unbuffered, in as few reads as its size needs;
// the file is looked at again only when it cannot be read, to tell the player why.
Status ReadSmallFile(std::FILE* file, const std::string& path, std::string& text) {
    std::setvbuf(file, nullptr, _IONBF, 0);
    char chunk[4096];
    size_t got = sizeof chunk;
    while (got == sizeof chunk && text.size() <= kLargestPathsList) {
        got = std::fread(chunk, 1, sizeof chunk, file);
        text.append(chunk, got);
    }
    if (std::ferror(file) != 0) {
        return DirectoryOrUnreadable(path, "could not be read to its end");
    }
    if (text.size() > kLargestPathsList) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(path, error);
        const std::string bytes = error ? "more than " + std::to_string(kLargestPathsList) : std::to_string(size);
        return Status::Failure(CannotRead(path, "at " + bytes + " bytes it is far too large to hold two directories"));
    }
    return Status::Success();
}

} // namespace

std::string PathsListPath(const std::string& startDir) { return (fs::path(startDir) / kPathsListName).string(); }

bool ParsePathsList(std::string_view text, PathsListItems& items) {
    size_t pos = 0;
    return ReadItem(text, pos, items.PlanetsDir) && ReadItem(text, pos, items.GameDir);
}

std::string FormatPathsList(const std::string& planetsDir, const std::string& gameDir) {
    return "\"" + planetsDir + "\",\"" + gameDir + "\"\r\n";
}

Status ReadPathsList(SharedState& state) {
    state.PlanetsDir.clear();
    state.GameDir.clear();
    const std::string path = PathsListPath(state.StartDir);

    // The start-up waits for this file, so the common cases take one opening: no file by this name
    // means none in any case, and the missing file is no error.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        if (!EntryExists(path)) {
            return Status::Success();
        }
        return DirectoryOrUnreadable(path, "cannot be opened for reading");
    }
    // Only a file stored under exactly this name counts: "paths.lst" is somebody else's file, also on a
    // file system that ignores letter case.
    const bool exact = StoredUnderExactName(state.StartDir);
    std::string text;
    const Status read = exact ? ReadSmallFile(file, path, text) : Status::Success();
    std::fclose(file);
    if (!exact || !read) {
        return read;
    }
    PathsListItems items;
    if (!ParsePathsList(text, items)) {
        return Status::Failure("The settings file " + path +
                               " does not hold the two directories it should (the planets directory and "
                               "the game directory); please set them again.");
    }
    state.PlanetsDir = items.PlanetsDir;
    state.GameDir = items.GameDir;
    return Status::Success();
}

Status WritePathsList(const SharedState& state) {
    const fs::path target = PathsListPath(state.StartDir);
    const fs::path temporary = target.string() + ".new";
    const std::string text = FormatPathsList(state.PlanetsDir, state.GameDir);
    auto fail = [&](const std::string& reason) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Status::Failure("The settings file " + target.string() + " could not be written: " + reason +
                               ". The earlier settings are kept.");
    };
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return fail("the directory " + state.StartDir + " does not take a new file");
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            return fail("the disk refused the data (it may be full)");
        }
        out.close();
        if (!out) {
            return fail("the disk refused the data (it may be full)");
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        return fail(error.message());
    }
    return Status::Success();
}

} // namespace sky
