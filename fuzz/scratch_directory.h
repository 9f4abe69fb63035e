// A directory of the fuzz process's own, for the targets whose reader takes a file name rather than
// bytes: the input is written there and the reader goes through the real file system, as in the program.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace sky::fuzz {

// Made once per process and removed at exit; the process id keeps parallel fuzzers (-jobs) apart.
inline const std::filesystem::path& ScratchDirectory() {
    struct Directory {
        std::filesystem::path Path;
        Directory() {
            Path = std::filesystem::temp_directory_path() / ("skyvellum-fuzz-" + std::to_string(::getpid()));
            std::filesystem::remove_all(Path);
            std::filesystem::create_directories(Path);
        }
        ~Directory() {
            std::error_code ignored;
            std::filesystem::remove_all(Path, ignored);
        }
    };
    static const Directory directory;
    return directory.Path;
}

inline void WriteBytes(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace sky::fuzz
