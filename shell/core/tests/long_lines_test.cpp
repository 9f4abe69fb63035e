// Breaking the over-long lines of a text before a viewer shows it: ordinary texts pass unchanged, a long
// line becomes pieces of the longest length, and no character is split or lost.
#include "shell/core/long_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

using sky::BreakLongLines;
using sky::kLongestShownLine;

// Longest limits one line and Largest the whole shown text, both counted in bytes; line ends count
// towards Largest but not towards Longest.
struct BreakCase {
    const char* Name;
    std::string Text;
    std::size_t Longest;
    std::size_t Largest;
    std::string Shown;
    bool Broken;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its
// contents.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.Name;
}

class BreakLongLinesTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLongLinesTest, BreaksOnlyLinesBeyondTheLimit) {
    const auto shown = BreakLongLines(GetParam().Text, GetParam().Longest, GetParam().Largest);
    EXPECT_EQ(shown.Text, GetParam().Shown) << "the shown text must keep short lines and break long ones";
    EXPECT_EQ(shown.LinesBroken, GetParam().Broken) << "the viewer must be told when lines were broken";
}

// With a limit of 4 and a largest size of 8, "abcdefghij" gives "abcd\nefg": 4 + 1 + 3 bytes, and
// the rest is cut off. A character that straddles the limit is finished first, so a piece can
// exceed it: "ab" plus a two-byte character makes 4 bytes at a limit of 3. The last case splits
// its literal before "d" because d is a hex digit and would otherwise join the escape \x80.
INSTANTIATE_TEST_SUITE_P(
    Texts, BreakLongLinesTest,
    ::testing::Values(
        BreakCase{"ShortLinesUnchanged", "Tow\nIntercept\r\nKill", 9, 100, "Tow\nIntercept\r\nKill", false},
        BreakCase{"LineOfExactlyTheLimit", "abcd\nefgh", 4, 100, "abcd\nefgh", false},
        BreakCase{"LongLineBrokenIntoPieces", "abcdefghij\nxy", 4, 100, "abcd\nefgh\nij\nxy", true},
        BreakCase{"DosLineEndsCountAsEnds", "abcd\r\nefgh\r\n", 4, 100, "abcd\r\nefgh\r\n", false},
        BreakCase{"NeverInsideAUtf8Character", "ab\xc3\xa9\xc3\xa9", 3, 100, "ab\xc3\xa9\n\xc3\xa9", true},
        BreakCase{"AddedLineEndsStayWithinTheLargest", "abcdefghij", 4, 8, "abcd\nefg", true},
        BreakCase{"EmptyText", "", 4, 100, "", false},
        BreakCase{"CarriageReturnsEndLinesToo", "abcd\rabcd", 4, 100, "abcd\rabcd", false},
        BreakCase{"FourByteCharacterAtTheBreakStaysWhole",
                  "abc\xf0\x9f\x9a\x80"
                  "d",
                  4, 100, "abc\xf0\x9f\x9a\x80\nd", true}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.Name); });

} // namespace

// The letters cycle through the alphabet, so a lost, repeated or moved piece changes the joined
// text. All are single bytes, so no piece has a reason to exceed the limit.
TEST(BreakLongLinesTest, KeepsEveryCharacterOfAHugeLine) {
    std::string line(100000, 'x');
    for (std::size_t i = 0; i < line.size(); ++i) {
        line[i] = static_cast<char>('a' + i % 26);
    }
    const auto shown = BreakLongLines(line);
    std::string joined;
    std::size_t longestPiece = 0;
    std::size_t start = 0;
    // The loop ends in its middle, after the piece behind the last line end has been measured and
    // joined. The input holds no line end, so each one found here was added and is left out of the
    // joined text.
    for (std::size_t end = shown.Text.find('\n');; end = shown.Text.find('\n', start)) {
        const std::size_t stop = end == std::string::npos ? shown.Text.size() : end;
        longestPiece = std::max(longestPiece, stop - start);
        joined += shown.Text.substr(start, stop - start);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    EXPECT_EQ(joined, line) << "breaking a line must neither lose nor change a character";
    EXPECT_LE(longestPiece, kLongestShownLine) << "no shown line may run beyond the longest length";
}
