// Reading and writing PATHS.LST; see paths_list.h.
#include "paths_list.h"

#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string Reason(const std::error_code& error) { return error.message(); }

bool EntryExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Whether the start directory holds an entry stored as exactly kPathsListName. Two lookups settle the
// common cases without reading the directory, which cost most of the start-up: no entry by the exact name
// means none in any case, and an entry that the same name in small letters does not find is on a file
// system that tells case apart, where the lookup matched the name exactly. Only when both names find an
// entry (a file system that ignores case, or two files) is the stored spelling read from the directory.
bool StoredUnderExactName(const std::string& startDir, const std::string& path) {
    if (!EntryExists(path)) {
        return false;
    }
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

    // Only a file stored under exactly this name counts: "paths.lst" is somebody else's file, also on a
    // file system that ignores letter case.
    std::error_code error;
    if (!StoredUnderExactName(state.StartDir, path)) {
        return Status::Success();
    }
    if (fs::is_directory(path, error)) {
        return Status::Failure("The settings file " + path + " cannot be read: it is a directory.");
    }
    std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return Status::Failure("The settings file " + path + " cannot be read: " + Reason(error) + ".");
    }
    if (size > kLargestPathsList) {
        return Status::Failure("The settings file " + path + " cannot be read: at " + std::to_string(size) +
                               " bytes it is far too large to hold two directories.");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Status::Failure("The settings file " + path + " cannot be opened for reading.");
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return Status::Failure("The settings file " + path + " could not be read to its end.");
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
        return fail(Reason(error));
    }
    return Status::Success();
}

} // namespace sky
