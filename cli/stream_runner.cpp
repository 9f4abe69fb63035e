// See stream_runner.h.
#include "cli/stream_runner.h"

#include <istream>
#include <ostream>

#include "cli/json_reader.h"
#include "cli/output_check.h"

namespace sky::cli {

int RunStream(const StreamSubcommand& command, const NumberFormat& format, std::istream& in, std::ostream& out,
              std::ostream& errors) {
    const std::string who = "skyvellum-calc " + command.Name;
    int status = kExitOk;
    for (long objectNumber = 1;; ++objectNumber) {
        ReadResult input = ReadInput(in);
        if (input.What == ReadResult::Kind::End) {
            break;
        }
        const std::string where = who + ": input " + std::to_string(objectNumber);
        if (input.What == ReadResult::Kind::Unusable) {
            errors << where << " " << input.Message << "\n";
            return kExitInputError;
        }
        if (input.What == ReadResult::Kind::Refused) {
            errors << where << ": " << input.Message << "\n";
            status = kExitInputError;
            continue;
        }
        std::string line;
        try {
            line = command.Handler(input.Value, format).dump() + "\n";
        } catch (const InputError& error) {
            errors << where << ": " << error.what() << "\n";
            status = kExitInputError;
            continue;
        }
        if (std::string problem = WriteAndFlush(out, line); !problem.empty()) {
            errors << who << ": " << problem << "\n";
            return kExitFileError;
        }
    }
    return status;
}

} // namespace sky::cli
