// The benchmarks' scratch directory; see scratch_directory.h.
#include "bench/scratch_directory.h"

#include <unistd.h>

namespace sky::bench {

// The process id keeps benchmarks running side by side apart: prefix "bench" in process 1234 gives
// "bench-1234".
ScratchDirectory::ScratchDirectory(const std::string& prefix)
    : path_(std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()))) {
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, as an exception leaving
    // a destructor would end the program.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace sky::bench
