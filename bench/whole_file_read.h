// The floor of reading a file: open it, ask its size, read every byte with one call, close it. Nothing is
// parsed and nothing is checked beyond the read itself, so no reader of the same bytes can be faster.
#pragma once

#include <cstddef>
#include <string>

namespace sky::bench {

// The number of bytes read; throws when the file cannot be read whole.
size_t ReadWholeFile(const std::string& path);

} // namespace sky::bench
