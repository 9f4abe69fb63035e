// See mission_order_file.h.
#include "reference/core/mission_order_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace sky::reference {

namespace {

MissionOrderFile Failure(const std::string& message) {
    MissionOrderFile result;
    result.Outcome = Status::Failure(message);
    return result;
}

} // namespace

MissionOrderFile ReadMissionOrderFile(const std::string& path, std::size_t largest) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return Failure("The mission order reference " + path + " does not exist.");
    }
    if (error) {
        return Failure("The mission order reference " + path + " cannot be read: " + error.message() + ".");
    }
    if (fs::is_directory(status)) {
        return Failure("The mission order reference " + path + " is a directory, not a text file.");
    }
    if (!fs::is_regular_file(status)) {
        return Failure("The mission order reference " + path + " is not an ordinary file.");
    }

    // Binary mode: the text is shown exactly as the file holds it, whatever its line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Failure("The mission order reference " + path + " cannot be opened: " + std::strerror(errno) +
                       ".");
    }
    const std::uintmax_t length = fs::file_size(path, error);
    if (error) {
        return Failure("The mission order reference " + path + " cannot be read: " + error.message() + ".");
    }
    // The file's length decides how much is read, as the viewer takes the whole file in one go.
    MissionOrderFile result;
    result.Cut = length > largest;
    result.Text.resize(result.Cut ? largest : static_cast<std::size_t>(length));
    file.read(result.Text.data(), static_cast<std::streamsize>(result.Text.size()));
    if (file.bad()) {
        return Failure("The mission order reference " + path + " cannot be read.");
    }
    // A file that shrank while it was read keeps what was really there.
    result.Text.resize(static_cast<std::size_t>(file.gcount()));
    return result;
}

} // namespace sky::reference
