// Running a stream subcommand: JSON objects in (one per line, or one spread over several lines), one
// compact JSON line out for each, in order.
#pragma once

#include <iosfwd>

#include "cli/subcommand.h"

namespace sky::cli {

// An object with a bad field gets no output line, and its message goes to `errors`; the rest of the stream
// is still answered, and the status (kExitInputError) tells that something was refused. Text that is not
// JSON at all ends the stream, since nothing after it can be told apart reliably. An answer that `out`
// does not take ends the stream at once with a message naming standard output and kExitFileError: a script
// must never take a cut answer for a whole one.
int RunStream(const StreamSubcommand& command, const NumberFormat& format, std::istream& in,
              std::ostream& out, std::ostream& errors);

} // namespace sky::cli
