// See stream_runner.h.
#include "cli/stream_runner.h"

#include <istream>
#include <ostream>

#include "cli/json_reader.h"
#include "cli/output_check.h"

namespace sky::cli {

// Reads, answers and writes one object at a time, so the answers before a failure are already out
// when it happens.
int RunStream(const StreamSubcommand& command, const NumberFormat& format, std::istream& in,
              std::ostream& out, std::ostream& errors) {
    const std::string who = "skyvellum-calc " + command.Name;
    // Made only for a message: an answered object costs no text of its own.
    const auto where = [&who](long objectNumber) { return who + ": input " + std::to_string(objectNumber); };
    // Once a refusal has set this, later good answers do not set it back.
    int status = kExitOk;
    JsonWriter answer;
    InputReader reader(in);
    // Refused objects are counted too, so the number in a message is the object's place in the
    // input.
    for (long objectNumber = 1;; ++objectNumber) {
        const ReadResult read = reader.Next();
        if (read.What == ReadResult::Kind::End) {
            break;
        }
        if (read.What == ReadResult::Kind::Unusable) {
            // No colon follows the number here, unlike in a refusal; the tests tell the two by it.
            errors << where(objectNumber) << " " << read.Message << "\n";
            return kExitInputError;
        }
        if (read.What == ReadResult::Kind::Refused) {
            errors << where(objectNumber) << ": " << read.Message << "\n";
            status = kExitInputError;
            continue;
        }
        try {
            // Drops whatever a handler that threw left half written for the object before.
            answer.Clear();
            command.Handler(reader.Input(), format, answer);
        } catch (const InputError& error) {
            errors << where(objectNumber) << ": " << error.what() << "\n";
            status = kExitInputError;
            continue;
        }
        if (std::string problem = WriteLineAndFlush(out, answer.Text()); !problem.empty()) {
            errors << who << ": " << problem << "\n";
            return kExitFileError;
        }
    }
    return status;
}

} // namespace sky::cli
