// The messages for standard streams that fail: output that the system does not take (a full disk, a
// closed descriptor) and input that cannot be read (closed, or a directory).
#pragma once

#include <iosfwd>
#include <string>

namespace sky::cli {

// "standard output could not be written: No space left on device"; `error` is the errno of the failed
// write, 0 when the system gave none.
std::string OutputFailure(int error);

// Writes `text` to `out` and flushes it: empty when the system took it all, the message otherwise, with
// the reason of the failed write itself (later calls would no longer know it).
std::string WriteAndFlush(std::ostream& out, const std::string& text);

// Empty when standard input can be read; otherwise what is wrong with it ("standard input is closed",
// "standard input is a directory, not a file").
std::string StandardInputProblem();

// Empty when everything written to standard output reached the system; otherwise the message. Flushes
// first, so nothing still buffered can be lost without a word.
std::string FinishStandardOutput();

} // namespace sky::cli
