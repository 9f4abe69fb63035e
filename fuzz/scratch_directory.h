// A directory of the fuzz process's own, for the targets whose reader takes a file name rather than
// bytes: the input is written there and the reader goes through the real file system, as in the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "tests/support/planet_files.h"
#include "tests/support/scratch_directory.h"

namespace sky::fuzz {

// Made once per process and removed at exit; the process id keeps parallel fuzzers (-jobs) apart.
inline const std::filesystem::path& ScratchDirectory() {
    static const testing_fixtures::ScratchDirectory directory("skyvellum-fuzz");
    return directory.Path();
}

inline void WriteBytes(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    testing_fixtures::WriteFile(path, data, size);
}

} // namespace sky::fuzz
