// Fuzz target: the standard input of one stream subcommand of skyvellum-calc, built once per subcommand
// (SKYVELLUM_FUZZ_SUBCOMMAND names it). The input runs through the program's own stream loop under
// English and German separators. An object may be refused only with a message naming what is wrong; any
// other exception would end the program without a word, so it escapes here and counts as a crash. Every
// answer must be one line of JSON, and every message one short line of printable text, whatever the input
// held (control characters, escape sequences, huge values).
//
// Inputs are short (libFuzzer's -max_len), but nesting only breaks a reader at depths of tens of thousands:
// an input "#repeat N\nUNIT\nREST" stands for UNIT written N times, then REST, so a one-byte unit
// reaches any depth. Only a unit that opens an array or object and closes none is repeated, and only up
// to 100,000 bytes: what it builds is one deep value, not thousands of inputs that cost only time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/stream_runner.h"
#include "cli/subcommand.h"
#include "fuzz/check.h"
#include "shell/core/number_format.h"

namespace {

using sky::cli::Json;

const sky::cli::StreamSubcommand& Chosen() {
    static const sky::cli::StreamSubcommand chosen = [] {
        auto commands = sky::cli::EconomicsSubcommands();
        for (auto& command : sky::cli::CombatSubcommands()) {
            commands.push_back(std::move(command));
        }
        for (auto& command : commands) {
            if (command.Name == SKYVELLUM_FUZZ_SUBCOMMAND) {
                return command;
            }
        }
        SKY_FUZZ_CHECK(false, "the subcommand " SKYVELLUM_FUZZ_SUBCOMMAND " must exist");
        return sky::cli::StreamSubcommand{};
    }();
    return chosen;
}

const sky::NumberFormat kFormats[] = {{",", "."}, {".", ","}};

constexpr size_t kLongestExpansion = 100000;

std::string Expanded(const std::string& text) {
    const std::string marker = "#repeat ";
    if (text.compare(0, marker.size(), marker) != 0) {
        return text;
    }
    const size_t countEnd = text.find('\n', marker.size());
    const size_t unitEnd = countEnd == std::string::npos ? std::string::npos : text.find('\n', countEnd + 1);
    if (unitEnd == std::string::npos || countEnd - marker.size() > 6) {
        return text;
    }
    long count = 0;
    for (size_t i = marker.size(); i < countEnd; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return text;
        }
        count = count * 10 + (text[i] - '0');
    }
    const std::string unit = text.substr(countEnd + 1, unitEnd - countEnd - 1);
    if (unit.find_first_of("[{") == std::string::npos || unit.find_first_of("]}") != std::string::npos) {
        return text;
    }
    std::string out;
    for (long i = 0; i < count && !unit.empty() && out.size() + unit.size() <= kLongestExpansion; ++i) {
        out += unit;
    }
    return out + text.substr(unitEnd + 1);
}

bool PrintableLine(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& command = Chosen();
    const std::string text = Expanded(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& format : kFormats) {
        std::istringstream in(text);
        std::ostringstream out;
        std::ostringstream errors;
        const int status = sky::cli::RunStream(command, format, in, out, errors);
        SKY_FUZZ_CHECK(status == sky::cli::kExitOk || status == sky::cli::kExitInputError,
                       "a stream ends with status 0 or 2");
        SKY_FUZZ_CHECK((status == sky::cli::kExitOk) == errors.str().empty(),
                       "a refused input is told on the error stream, and only then");
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            SKY_FUZZ_CHECK(!line.empty() && line.front() == '{' && line.back() == '}',
                           "every answer is one JSON object on one line");
            SKY_FUZZ_CHECK(Json::accept(line), "every answer reads back as JSON");
        }
        std::istringstream messages(errors.str());
        for (std::string message; std::getline(messages, message);) {
            SKY_FUZZ_CHECK(PrintableLine(message),
                           "a message holds only printable text, never the input's controls");
            SKY_FUZZ_CHECK(message.size() < 600, "a message never repeats a whole value of the input");
            SKY_FUZZ_CHECK(message.find("field") != std::string::npos ||
                               message.find("object") != std::string::npos ||
                               message.find("JSON") != std::string::npos ||
                               message.find("too large") != std::string::npos,
                           "a refused input is explained by the field, object or text at fault");
        }
    }
    return 0;
}
