// A fresh directory of its own under the system's temporary directory, for the files that a test, a
// benchmark or a fuzz target writes; removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace sky::testing_fixtures {

class ScratchDirectory {
public:
    // The directory's name starts with `prefix`; the process id and a count keep parallel runs apart.
    explicit ScratchDirectory(const std::string& prefix);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // The path of the file `name` in the directory.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

} // namespace sky::testing_fixtures
