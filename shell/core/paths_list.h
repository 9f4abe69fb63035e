// PATHS.LST, the settings file in the start directory: one line holding the planets directory and the
// game directory, each in double quotes, separated by a comma and ended by CR LF. It is the only file the
// program writes.
#pragma once

#include <string>
#include <string_view>

#include "shared_state.h"
#include "status.h"

namespace sky {

inline constexpr const char* kPathsListName = "PATHS.LST";

// The full name of PATHS.LST in `startDir`, joined with the platform's separator (no doubled separator
// when the start directory is a root).
std::string PathsListPath(const std::string& startDir);

struct PathsListItems {
    std::string PlanetsDir;
    std::string GameDir;
};

// Reads the two items of a PATHS.LST text: a quoted item runs to the next quote, an unquoted one to the
// next comma or line end, so the directories may also stand unquoted on two lines; a leading UTF-8
// byte-order mark is skipped. Fails, saying why in `problem` when given, when the text holds fewer than
// two items, a quote that is never closed, or control characters (line ends included) inside an item.
bool ParsePathsList(std::string_view text, PathsListItems& items, std::string* problem = nullptr);

// Empty when PATHS.LST can hold `directory` so that it reads back the same; otherwise why not (a double
// quote would end the item early, a control character would make the file read as damaged).
std::string PathsListDirectoryProblem(const std::string& directory);

// The text WritePathsList stores: "PLANETS","GAME" followed by CR LF.
std::string FormatPathsList(const std::string& planetsDir, const std::string& gameDir);

// Reads PATHS.LST from StartDir into PlanetsDir and GameDir. Only a file named exactly "PATHS.LST" (in
// this letter case) counts; without it both directories stay empty and the result is a success. A file
// that cannot be read, is not a regular file (a pipe in its place never holds up the start) or is
// damaged leaves both empty and fails with a message.
Status ReadPathsList(SharedState& state);

// Writes PlanetsDir and GameDir to PATHS.LST in StartDir. The line goes to a new file of a unique name
// beside it, created exclusively, given the old file's permissions and forced to the disk, which then
// replaces PATHS.LST in one step; so a failed write (read-only or full directory) leaves the earlier
// settings file as it was and no temporary file behind, and the failure comes back with a message. Where
// PATHS.LST is a symbolic link, the file it leads to is replaced and the link kept. Directories that the
// file cannot hold (PathsListDirectoryProblem) are refused before anything is written.
Status WritePathsList(const SharedState& state);

} // namespace sky
