// What messages echo back: printable characters as they are, everything a terminal could act on or that
// is not UTF-8 as \xHH, so that one message is one line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cli/message_text.h"

namespace sky::cli {
namespace {

// `Text` is the raw input and `Shown` the echo expected for it. In `Shown` an escape is four
// ordinary characters, a backslash, an x and two capital hex digits.
struct MessageCase {
    std::string Name;
    std::string Text;
    std::string Shown;
};

void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.Name;
}

class MessageTextTest : public testing::TestWithParam<MessageCase> {};

// The comparison is of whole strings, so a byte dropped or escaped without need fails as surely as
// a raw control character.
TEST_P(MessageTextTest, ShowsTheTextOnOneLine) {
    EXPECT_EQ(MessageText(GetParam().Text), GetParam().Shown);
}

// Being valid UTF-8 is not enough to be shown: C2 9B encodes a control character and both its
// bytes are escaped, while C2 A0 is kept. Malformed sequences are escaped byte by byte. The NUL
// case gives its length, 3, because a C string would stop after the a.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageTextTest,
    testing::Values(MessageCase{"PlainPath", "/home/me/PDATA1.DAT", "/home/me/PDATA1.DAT"},
                    MessageCase{"AccentedLetters", "Pl\xc3\xa4ne \xe2\x82\xac", "Pl\xc3\xa4ne \xe2\x82\xac"},
                    MessageCase{"FourByteCharacter", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
                    MessageCase{"LineBreak", "a\nb", "a\\x0Ab"},
                    MessageCase{"CarriageReturnAndTab", "a\r\tb", "a\\x0D\\x09b"},
                    MessageCase{"NulByte", std::string("a\0b", 3), "a\\x00b"},
                    MessageCase{"Escape", "\x1b[2J", "\\x1B[2J"}, MessageCase{"Delete", "a\x7f", "a\\x7F"},
                    MessageCase{"C1ControlSequenceIntroducer",
                                "\xc2\x9b"
                                "2J",
                                "\\xC2\\x9B2J"},
                    MessageCase{"NoBreakSpaceIsPrintable", "\xc2\xa0", "\xc2\xa0"},
                    MessageCase{"Latin1Byte", "Caf\xe9", "Caf\\xE9"},
                    MessageCase{"CutSequence", "ab\xe2\x82", "ab\\xE2\\x82"},
                    MessageCase{"OverlongSlash", "\xc0\xaf", "\\xC0\\xAF"},
                    MessageCase{"OverlongThreeBytes", "\xe0\x80\xaf", "\\xE0\\x80\\xAF"},
                    MessageCase{"Surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
                    MessageCase{"BeyondUnicode", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.Name; });

} // namespace
} // namespace sky::cli
