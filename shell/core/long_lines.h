// Text views lay out each line of a text in a time that grows with the square of its length: a file of a
// few megabytes without a line end (binary junk, a text saved without line breaks) would hold the window
// for minutes. The viewers therefore show a line longer than the limit broken into pieces of the limit;
// such a line wraps at the window's edge anyway, so it reads the same. Every other line, and every
// character, stays as the file has it.
#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace sky {

// No help or reference text has lines anywhere near this long.
inline constexpr std::size_t kLongestShownLine = 1024;

struct ShownText {
    std::string Text;
    // Some line was longer than the limit and is shown broken into pieces of the limit.
    bool LinesBroken = false;
};

// The text as a viewer shows it: unchanged unless a line is longer than `longest` bytes, in which case a
// line end is put in after every `longest` bytes of that line (never inside a UTF-8 character). The added
// line ends never take the text beyond `largest` bytes; what would follow is left out.
ShownText BreakLongLines(const std::string& text, std::size_t longest = kLongestShownLine,
                         std::size_t largest = std::numeric_limits<std::size_t>::max());

} // namespace sky
