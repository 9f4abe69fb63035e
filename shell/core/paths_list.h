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
// next comma or line end, so the directories may also stand unquoted on two lines. Fails when the text
// holds fewer than two items.
bool ParsePathsList(std::string_view text, PathsListItems& items);

// The text WritePathsList stores: "PLANETS","GAME" followed by CR LF.
std::string FormatPathsList(const std::string& planetsDir, const std::string& gameDir);

// Reads PATHS.LST from StartDir into PlanetsDir and GameDir. Only a file named exactly "PATHS.LST" (in
// this letter case) counts; without it both directories stay empty and the result is a success. A file
// that cannot be read, or holds fewer than two directories, leaves both empty and fails with a message.
Status ReadPathsList(SharedState& state);

// Writes PlanetsDir and GameDir to PATHS.LST in StartDir. The line goes to a temporary file first, which
// then replaces PATHS.LST in one step, so a failed write (read-only or full directory) leaves the earlier
// settings file as it was; the failure comes back with a message.
Status WritePathsList(const SharedState& state);

} // namespace sky
