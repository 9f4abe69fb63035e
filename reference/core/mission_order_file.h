// Reading the mission order reference, MISSIONO.TXT: the whole file, byte for byte, line ends included.
// A reference text runs to some tens of kilobytes; a file beyond kLargestMissionOrderText is no reference
// the player meant to read, so only its beginning is taken instead of filling the memory with it. Files
// that are not regular files (directories, devices, pipes) are refused before they are opened, so the
// viewer can neither hang on a pipe nor read a device without end.
#pragma once

#include <cstddef>
#include <string>

#include "shell/core/status.h"

namespace sky::reference {

inline constexpr const char* kMissionOrderFileName = "MISSIONO.TXT";

// 16 MiB: some hundred times any reference text, and still shown at once by the viewer.
inline constexpr std::size_t kLargestMissionOrderText = 16u * 1024u * 1024u;

struct MissionOrderFile {
    // Failure when the file cannot be read at all; the message names the file.
    Status Outcome;
    // The file's bytes exactly as they stand (empty on failure).
    std::string Text;
    // The file was larger than `largest` and Text holds only its beginning.
    bool Cut = false;
};

MissionOrderFile ReadMissionOrderFile(const std::string& path,
                                      std::size_t largest = kLargestMissionOrderText);

} // namespace sky::reference
