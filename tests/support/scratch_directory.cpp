// See scratch_directory.h.
#include "tests/support/scratch_directory.h"

#include <atomic>
#include <unistd.h>

namespace sky::testing_fixtures {

namespace {

std::atomic<int> made{0};

} // namespace

ScratchDirectory::ScratchDirectory(const std::string& prefix)
    : path_(std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(made++))) {
    // Process ids come round again, so a directory left by a killed run may already bear this
    // name; it is cleared first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchDirectory::~ScratchDirectory() {
    // Taking an error_code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace sky::testing_fixtures
