// See stream_runner.h.
#include "cli/stream_runner.h"

#include <istream>
#include <ostream>

namespace sky::cli {

int RunStream(const StreamSubcommand& command, const NumberFormat& format, std::istream& in, std::ostream& out,
              std::ostream& errors) {
    int status = kExitOk;
    long objectNumber = 0;
    JsonWriter answer;
    while (true) {
        in >> std::ws;
        if (in.peek() == std::char_traits<char>::eof()) {
            break;
        }
        ++objectNumber;
        Json input;
        try {
            in >> input;
        } catch (const Json::parse_error& error) {
            errors << "skyvellum-calc " << command.Name << ": input " << objectNumber
                   << " is not valid JSON: " << error.what() << "\n";
            return kExitInputError;
        } catch (const Json::out_of_range& error) {
            // A number beyond a double (1e400) stops the JSON reader in the middle of the object.
            errors << "skyvellum-calc " << command.Name << ": input " << objectNumber
                   << " holds a number too large to read: " << error.what() << "\n";
            return kExitInputError;
        }
        try {
            answer.Clear();
            command.Handler(input, format, answer);
            out << answer.Text() << "\n" << std::flush;
        } catch (const InputError& error) {
            errors << "skyvellum-calc " << command.Name << ": input " << objectNumber << ": " << error.what()
                   << "\n";
            status = kExitInputError;
        }
    }
    return status;
}

} // namespace sky::cli
