// Checks of the standard streams; see output_check.h.
#include "cli/output_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace sky::cli {

std::string OutputFailure(int error) {
    return "standard output could not be written: " +
           std::string(error != 0 ? std::strerror(error) : "the system did not take the data");
}

std::string WriteLineAndFlush(std::ostream& out, std::string_view text) {
    // errno is cleared first because a stream can fail without setting it, and a value left by
    // some earlier call would then be blamed. The 0 that remains picks OutputFailure's general
    // wording.
    errno = 0;
    out << text << '\n' << std::flush;
    return out ? std::string() : OutputFailure(errno);
}

std::string StandardInputProblem() {
    struct stat info {};
    if (::fstat(STDIN_FILENO, &info) != 0) {
        return errno == EBADF ? "standard input is closed"
                              : "standard input cannot be read: " + std::string(std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return "standard input is a directory, not a file";
    }
    // The descriptor can be open and still refuse reads, for instance after `0>file` in a shell;
    // only its access mode tells.
    if ((::fcntl(STDIN_FILENO, F_GETFL) & O_ACCMODE) == O_WRONLY) {
        return "standard input is open for writing only";
    }
    return {};
}

std::string FinishStandardOutput() {
    errno = 0;
    // The C++ stream goes first, since its bytes may land in stdout's buffer, which fflush then
    // empties; ferror also catches a write that failed earlier.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return OutputFailure(errno);
    }
    return {};
}

} // namespace sky::cli
