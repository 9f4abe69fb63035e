// Runs the built skyvellum-calc for the end-to-end tests: the arguments, a text for standard input, and
// back come standard output, standard error and the exit status. Input and outputs pass through files in
// a fresh temporary directory, so a test sees exactly the bytes the program wrote.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_directory.h"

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

// The end-to-end tests' scratch directory, named after them.
struct ScratchDir : testing_fixtures::ScratchDirectory {
    ScratchDir() : ScratchDirectory("skyvellum-calc-test") {}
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
