// Why a path that is not a regular file cannot be read as one, in the words of the program's messages.
#pragma once

#include <string>
#include <sys/types.h>

namespace sky {

// "it is a directory", "it is a pipe (FIFO), not a file", or "it is a device or socket, not a file", for
// the file type bits of `mode` (from stat) of anything but a regular file.
std::string NotARegularFile(mode_t mode);

} // namespace sky
