// Runs the built skyvellum-calc for the end-to-end tests: the arguments, a text for standard input, and
// back come standard output, standard error and the exit status. Input and outputs pass through files in
// a fresh temporary directory, so a test sees exactly the bytes the program wrote.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace sky::cli_test {

struct CalcResult {
    std::string Stdout;
    std::string Stderr;
    int ExitStatus = -1;

    // The lines of standard output, without their line ends.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(Stdout);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

// A fresh directory under the system's temporary directory, removed with the object.
class ScratchDir {
public:
    ScratchDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("skyvellum-calc-test-" + std::to_string(std::random_device{}()) +
                 std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string ShellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline CalcResult RunCalc(const std::vector<std::string>& args, const std::string& input = "") {
    ScratchDir scratch;
    {
        std::ofstream in(scratch.Path() / "stdin", std::ios::binary);
        in << input;
    }
    std::string command = ShellQuoted(SKYVELLUM_CALC);
    for (const std::string& arg : args) {
        command += " " + ShellQuoted(arg);
    }
    command += " <" + ShellQuoted(scratch / "stdin") + " >" + ShellQuoted(scratch / "stdout") + " 2>" +
               ShellQuoted(scratch / "stderr");
    CalcResult result;
    const int status = std::system(command.c_str());
    result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Stdout = ReadWholeFile(scratch.Path() / "stdout");
    result.Stderr = ReadWholeFile(scratch.Path() / "stderr");
    return result;
}

} // namespace sky::cli_test
