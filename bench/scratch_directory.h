// A directory of its own under the system's temporary directory for the files a benchmark generates,
// removed with everything in it when the benchmark ends.
#pragma once

#include <filesystem>
#include <string>

namespace sky::bench {

class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& prefix);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

} // namespace sky::bench
