// The resident set of this process: the pages of memory it holds in RAM right now, as the kernel counts
// them in /proc/self/statm.
#pragma once

#include <cstdint>

namespace sky::bench {

// Bytes; throws when /proc/self/statm cannot be read.
int64_t ResidentBytes();

} // namespace sky::bench
