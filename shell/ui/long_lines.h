// Text views lay out each line of a plain text in a time that grows with the square of its length: a file
// of a few megabytes without a line end (binary junk, a text saved without line breaks) would hold the
// window for minutes. The viewers therefore show a line longer than kLongestShownLine broken into pieces
// of that length; such a line wraps at the window's edge anyway, so it reads the same. Every other line,
// and every character, stays as the file has it.
#pragma once

#include <QString>

namespace sky {

inline constexpr qsizetype kLongestShownLine = 4096;

// `text` with a line feed after every `longest` characters of a line that runs longer; a character
// written as a surrogate pair is never split.
QString BreakLongLines(const QString& text, qsizetype longest = kLongestShownLine);

} // namespace sky
