// Anything a message echoes back (a file name, an option's value) shown so that one message stays one
// line and no terminal sequence is acted on: control characters (C0, DEL and the C1 range) and bytes
// that are not UTF-8 are written as \xHH; other characters, accented ones included, stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace sky::cli {

std::string MessageText(std::string_view text);

} // namespace sky::cli
