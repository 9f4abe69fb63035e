// The game's 8-bit texts as UTF-8 and back.
#include "shell/core/windows_1252.h"

#include <gtest/gtest.h>

#include <string>

namespace sky {
namespace {

// Tests the conversion between Windows-1252 and UTF-8 in both directions. The table checks chosen
// texts against known UTF-8 and converts them back, a loop does the round trip for all 256 byte
// values, and the last tests cover appending and input that has no byte of its own.
struct DecodeCase {
    const char* Name;
    // Strings with a length, so that the NUL row keeps all three of its bytes.
    std::string Bytes;
    std::string Utf8;
};

class Windows1252Test : public testing::TestWithParam<DecodeCase> {};

TEST_P(Windows1252Test, DecodesEveryByteAndEncodesItBack) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(Windows1252ToUtf8(c.Bytes), c.Utf8) << c.Name;
    EXPECT_EQ(Utf8ToWindows1252(c.Utf8), c.Bytes) << c.Name << ": the way back gives the file's bytes";
}

// Literals such as "\xC9" "den" are split because a hex escape takes in as many hex digits as
// follow, and d and e are hex digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, Windows1252Test,
    testing::Values(
        DecodeCase{"Ascii", "Simulated World", "Simulated World"},
        DecodeCase{"AccentedLetter",
                   "\xC9"
                   "den",
                   "\u00C9den"},
        DecodeCase{"LatinOneLetters", "\xE9\xFC\xFF\xA0", "\u00E9\u00FC\u00FF\u00A0"},
        DecodeCase{"EuroSign", "\x80", "\u20AC"},
        DecodeCase{"QuotesAndDashes", "\x91\x92\x93\x94\x96\x97", "\u2018\u2019\u201C\u201D\u2013\u2014"},
        DecodeCase{"CaronsAndLigatures", "\x8A\x8C\x8E\x9A\x9C\x9E\x9F",
                   "\u0160\u0152\u017D\u0161\u0153\u017E\u0178"},
        DecodeCase{"TradeMarkAndEllipsis", "\x99\x85", "\u2122\u2026"},
        DecodeCase{"UndefinedBytesAsLatinOne", "\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        DecodeCase{"AsciiRunsBetweenHighBytes",
                   "\x80"
                   "Vega \xE9\xE9"
                   "ta\x85",
                   "\u20ACVega \u00E9\u00E9ta\u2026"},
        DecodeCase{"NulAndControls", std::string("a\0\x1F", 3), std::string("a\0\x1F", 3)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Windows1252Test, EveryByteHasItsOwnCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        // Built by count, so byte 0 gives a string of length one rather than an empty one.
        const std::string one(1, static_cast<char>(byte));
        const std::string utf8 = Windows1252ToUtf8(one);
        ASSERT_FALSE(utf8.empty()) << "byte " << byte;
        EXPECT_EQ(Utf8ToWindows1252(utf8), one) << "byte " << byte << " must come back as itself";
    }
}

TEST(Windows1252Test, AppendsToWhatIsThere) {
    std::string caption = "Planetary Economic Simulator - ";
    AppendWindows1252AsUtf8(caption, "\xC9"
                                     "den");
    EXPECT_EQ(caption, "Planetary Economic Simulator - \u00C9den");
}

// One question mark stands for one unit read, not for one byte: the four bytes of U+1F600 give a
// single "?". In "a\xC3" the lead byte asks for a continuation byte, the text ends, and the lead
// alone becomes "?".
TEST(Windows1252Test, CharactersWithoutAByteBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("\u0100x"), "?x") << "a letter beyond the character set";
    EXPECT_EQ(Utf8ToWindows1252("\U0001F600"), "?") << "a character beyond the basic plane";
    EXPECT_EQ(Utf8ToWindows1252("a\xC3"), "a?") << "a cut UTF-8 sequence";
    EXPECT_EQ(Utf8ToWindows1252("\x80"), "?") << "a lone continuation byte";
}

} // namespace
} // namespace sky
