// See file_kind.h.
#include "shell/core/file_kind.h"

#include <sys/stat.h>

namespace sky {

// Whatever is neither directory nor FIFO gets the last text, even a regular file, so rule that out
// before calling.
std::string NotARegularFile(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "it is a directory";
    }
    if (S_ISFIFO(mode)) {
        return "it is a pipe (FIFO), not a file";
    }
    return "it is a device or socket, not a file";
}

} // namespace sky
