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

ShownText BreakLongLines(const std::string& text, std::size_t longest, std::size_t largest) {
    ShownText shown;
    shown.Text.reserve(std::min(largest, text.size() + text.size() / longest + 1));
    std::size_t run = 0;
    for (char c : text) {
        const bool lineEnd = c == '\n' || c == '\r';
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        const bool breakHere = !lineEnd && !continuation && run >= longest;
        // The added line ends must not take the text beyond what the viewer shows at most; a character
        // that was begun is finished.
        if (!continuation && shown.Text.size() + (breakHere ? 2 : 1) > largest) {
            break;
        }
        if (breakHere) {
            shown.LinesBroken = true;
            shown.Text += '\n';
            run = 0;
        }
        run = lineEnd ? 0 : run + 1;
        shown.Text += c;
    }
    return shown;
}

} // namespace sky::reference
