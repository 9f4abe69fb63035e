// Fuzz target: the standard input of one stream subcommand of skyvellum-calc, built once per subcommand
// (SKYVELLUM_FUZZ_SUBCOMMAND names it). The input is read as the program reads it, object after object,
// and each object goes to the subcommand's handler under English and German separators. The handler may
// refuse an object only with an InputError that names a field; any other exception would end the program
// without a word, so it escapes here and counts as a crash. Every answer must print as JSON.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& command = Chosen();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    while (true) {
        in >> std::ws;
        if (in.peek() == std::char_traits<char>::eof()) {
            break;
        }
        Json input;
        try {
            in >> input;
        } catch (const Json::exception&) {
            // The program stops at text it cannot read as JSON (bad syntax, or a number beyond a double),
            // with a message and status 2.
            break;
        }
        for (const auto& format : kFormats) {
            try {
                const std::string line = command.Handler(input, format).dump();
                SKY_FUZZ_CHECK(!line.empty() && line.front() == '{' && line.back() == '}',
                               "every answer is one JSON object");
                SKY_FUZZ_CHECK(line.find('\n') == std::string::npos, "every answer fits one line");
            } catch (const sky::cli::InputError& error) {
                SKY_FUZZ_CHECK(std::string(error.what()).find("field") != std::string::npos ||
                                   std::string(error.what()).find("object") != std::string::npos,
                               "a refused input is explained by the field or object at fault");
            }
        }
    }
    return 0;
}
