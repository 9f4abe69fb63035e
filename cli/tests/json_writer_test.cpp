// The answers' writer against nlohmann's dump of the same values, which is how the command line wrote
// every answer before: each case writes {"v": value} both ways and the texts must be the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "cli/json_writer.h"
#include "cli/subcommand.h"

namespace sky::cli {
namespace {

// Pairs a call on the writer with the nlohmann value whose dump is the expected text. The two
// sides are given separately, so a new case must describe the same value in both.
struct WriterCase {
    std::string Name;
    std::function<void(JsonWriter&)> Write; // writes the value of "v"
    OrderedJson Value;
};

// googletest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const WriterCase& c, std::ostream* out) {
    *out << c.Name;
}

// The lambda captures `value` by copy because it runs long after this call has returned, when the
// test is given its case. The three helpers below do the same.
WriterCase Whole(const std::string& name, int64_t value) {
    return {name, [value](JsonWriter& w) { w.Field("v", value); }, value};
}

// The writer gets the float itself, while nlohmann gets it widened to double. The writer must
// therefore print the digits of the widened value: 0.1f has to come out as 0.10000000149011612,
// not as 0.1.
WriterCase Single(const std::string& name, float value) {
    return {name, [value](JsonWriter& w) { w.Field("v", value); }, static_cast<double>(value)};
}

WriterCase Real(const std::string& name, double value) {
    return {name, [value](JsonWriter& w) { w.Field("v", value); }, value};
}

// Values must be valid UTF-8, since nlohmann's dump throws on a malformed string by default and
// there would be no text to compare with.
WriterCase Text(const std::string& name, const std::string& value) {
    return {name, [value](JsonWriter& w) { w.Field("v", value); }, value};
}

// The names become parts of test names, so each must be unique and made of letters and digits.
std::vector<WriterCase> Cases() {
    // Some literals below are split in two because a hex escape takes in every hex digit after it:
    // "\x7f" followed directly by b would be read as one longer escape. Texts with several control
    // characters are built with an explicit length, which must match the bytes written, as in the
    // 7 of "ControlsBetweenText".
    std::vector<WriterCase> cases = {
        Whole("Zero", 0),
        Whole("MinusOne", -1),
        Whole("Smallest64Bit", std::numeric_limits<int64_t>::min()),
        Whole("Largest64Bit", std::numeric_limits<int64_t>::max()),
        {"LargestUnsigned64Bit", [](JsonWriter& w) { w.Field("v", std::numeric_limits<uint64_t>::max()); },
         std::numeric_limits<uint64_t>::max()},
        Whole("Smallest16Bit", std::numeric_limits<int16_t>::min()),
        Single("WholeSingleKeepsItsPointZero", 1.0f),
        Single("SingleZero", 0.0f),
        Single("SingleNegativeZero", -0.0f),
        Single("SingleTenth", 0.1f),
        Single("SingleGrowthOfTheStream", -1.0015755f),
        Single("SingleJustAboveTheExponentLimit", 0.0001f),
        Single("SingleBelowItTakesAnExponent", 0.00001f),
        Single("SingleLargeWhole", 16777216.0f),
        Single("SingleTooLargeForDecimals", 3.0e16f),
        Single("LargestSingle", std::numeric_limits<float>::max()),
        Single("SmallestSubnormalSingle", std::numeric_limits<float>::denorm_min()),
        Single("SingleNotANumberIsNull", std::numeric_limits<float>::quiet_NaN()),
        Single("SingleInfinityIsNull", std::numeric_limits<float>::infinity()),
        Single("SingleMinusInfinityIsNull", -std::numeric_limits<float>::infinity()),
        Real("DoubleThird", 1.0 / 3.0),
        Real("WholeDouble", 2.0),
        Real("NegativeWholeDouble", -123456789012345.0),
        Real("LargestWholeWithoutExponent", 999999999999999.0),
        Real("TenToTheFifteenTakesAnExponent", 1e15),
        Real("NegativeTenToTheFifteen", -1e15),
        Real("DoubleNegativeZero", -0.0),
        Real("WholeTimesTenIsStillWhole", 120000.0),
        Real("DoubleTenToTheSixteen", 1e16),
        Real("DoubleTinyFraction", 1e-7),
        Real("SmallestSubnormalDouble", std::numeric_limits<double>::denorm_min()),
        Real("LargestDouble", std::numeric_limits<double>::max()),
        // Shortest digits would end in 2; nlohmann's printer gives 3, and the answers keep nlohmann's.
        Real("DoubleWhoseDigitsPrintersDisagreeOn", 1238149735313913.2),
        Text("EmptyText", ""),
        Text("PlainText", "Simulated World"),
        Text("Quote", "say \"hi\""),
        Text("Backslash", "a\\b"),
        Text("BackslashAndLetterU", "\\u00AB is not an escape"),
        Text("Slash", "a/b"),
        Text("Delete", "a\x7f"
                       "b"),
        Text("TwoByteCharacter", "Ca\xc3\xa9"),
        Text("ThreeByteNoBreakSpace", "1\xe2\x80\xaf"
                                      "000"),
        Text("FourByteCharacter", "\xf0\x9f\x98\x80"),
        Text("ControlsBetweenText", std::string("a\x01\x1f\x0b"
                                                "b\\\x1a",
                                                7)),
        Text("ControlAfterEscapedBackslash", std::string("\\\x1e", 2)),
    };
    // Covers all 32 characters below the blank, each between two letters. Adding the character as
    // a `char` keeps the NUL: for c = 0 the text is three bytes long, where a C string would end
    // after the x.
    for (int c = 0; c < 0x20; ++c) {
        cases.push_back(
            Text("ControlCharacter" + std::to_string(c), std::string("x") + static_cast<char>(c) + "y"));
    }
    return cases;
}

class WriterMatchesDump : public testing::TestWithParam<WriterCase> {};

// The value is written inside an object because a field needs one around it, so each comparison
// also covers the braces, the key and the colon.
TEST_P(WriterMatchesDump, SameBytes) {
    const WriterCase& c = GetParam();
    JsonWriter writer;
    writer.StartObject();
    c.Write(writer);
    writer.EndObject();
    // A braced list whose elements are all pairs starting with a string becomes an object in
    // nlohmann, so this is {"v": value} and not an array.
    const OrderedJson expected = {{"v", c.Value}};
    // Without arguments `dump` writes no blanks or line breaks, and it writes null for a NaN or an
    // infinity, which is what those cases expect.
    EXPECT_EQ(std::string(writer.Text()), expected.dump())
        << "the writer must write what nlohmann's dump writes";
}

INSTANTIATE_TEST_SUITE_P(Values, WriterMatchesDump, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<WriterCase>& info) { return info.param.Name; });

// Nesting, order of keys, the texts object and a cleared writer's second answer.
TEST(JsonWriter, NestedAnswerAfterClearIsWhole) {
    JsonWriter writer;
    writer.StartObject();
    writer.Field("first", "answer that is thrown away");
    // The object is still open and already has a field when it is cleared. Were the nesting or the
    // pending comma kept, the next answer would start with a stray comma or end with the wrong
    // braces.
    writer.Clear();
    writer.StartObject();
    writer.Field("zeta", 1);
    writer.Key("state");
    writer.StartObject();
    writer.Field("alpha", -2);
    writer.Key("none");
    writer.Null();
    writer.EndObject();
    writer.Key("list");
    // The list mixes plain values with empty and filled containers, so a comma is needed after
    // each kind of element, and none may follow an opening bracket.
    writer.StartArray();
    writer.Int(3);
    writer.StartObject();
    writer.EndObject();
    writer.StartArray();
    writer.EndArray();
    writer.StartObject();
    writer.Field("inner", 4);
    writer.EndObject();
    writer.String("t\n");
    writer.EndArray();
    writer.Key("texts");
    // Writes the value for the key just written. lblB stands before lblA, so a writer that sorted
    // the names would fail the comparison.
    WriteTexts({{"lblB", "2"}, {"lblA", "1"}}, writer);
    const PreparedKey prepared("AdvisedColonistIncomeOverTurns");
    writer.Key(prepared);
    writer.Int(7);
    writer.EndObject();

    // An ordered object keeps its keys as they were first assigned, so these lines must follow the
    // order of the writer's calls above.
    OrderedJson expected;
    expected["zeta"] = 1;
    expected["state"]["alpha"] = -2;
    expected["state"]["none"] = nullptr;
    expected["list"] = OrderedJson::array(
        {3, OrderedJson::object(), OrderedJson::array(), OrderedJson::object({{"inner", 4}}), "t\n"});
    expected["texts"]["lblB"] = "2";
    expected["texts"]["lblA"] = "1";
    expected["AdvisedColonistIncomeOverTurns"] = 7;
    EXPECT_EQ(std::string(writer.Text()), expected.dump())
        << "a cleared writer must start a fresh answer, with keys in the order written";
}

TEST(PreparedKey, TakesTheLongestKeyItHasRoomForAndRefusesALongerOne) {
    // A prepared key can hold four characters fewer than `kRoom`. This one fills it exactly, and
    // the one with another k below is the first that is refused.
    const std::string longest(PreparedKey::kRoom - 4, 'k');
    JsonWriter writer;
    writer.StartObject();
    writer.Field(PreparedKey(longest), 1);
    writer.EndObject();
    EXPECT_EQ(writer.Text(), "{\"" + longest + "\":1}");
    EXPECT_THROW(PreparedKey(longest + "k"), std::length_error) << "a longer key must not run past the room";
}

// A texts list written again and again through one TextKeys, as the stream writes a kept display's texts:
// each answer must be what WriteTexts makes of the list as it is then, also when the list was made anew.
TEST(TextKeys, WritesWhatWriteTextsWritesAsTheListChanges) {
    // Four characters over the longest key that can be prepared. `TextKeys` must still write such
    // a name where `PreparedKey` alone would throw.
    const std::string longName(PreparedKey::kRoom, 'n');
    // The order matters, because each list meets whatever the one before it left in the shared
    // `TextKeys`. First only the texts differ, then the count, then at an equal count of four the
    // first name alone and then the last name alone, so comparing just the count or one end of the
    // list would not notice every change.
    const std::vector<std::pair<const char*, ControlTexts>> lists = {
        {"a first list", {{"lblA", "1"}, {"lblB", "2"}, {"caption", "Vega"}}},
        {"the same controls with other texts", {{"lblA", "10"}, {"lblB", "say \"x\""}, {"caption", ""}}},
        {"a longer list", {{"lblA", "1"}, {"lblB", "2"}, {"lblC", "3"}, {"caption", "Vega"}}},
        {"another first control", {{"txtA", "1"}, {"lblB", "2"}, {"lblC", "3"}, {"caption", "Vega"}}},
        {"another last control", {{"txtA", "1"}, {"lblB", "2"}, {"lblC", "3"}, {"title", "Vega"}}},
        {"a name too long to prepare", {{"txtA", "1"}, {longName, "2"}}},
        {"the list before it again", {{"txtA", "1"}, {"lblB", "2"}, {"lblC", "3"}, {"title", "Vega"}}},
        {"no texts", {}},
    };
    // One object serves all the lists, while both writers are new in each round, so only the keys
    // carry over from one list to the next.
    TextKeys keys;
    for (const auto& [what, texts] : lists) {
        JsonWriter prepared;
        keys.Write(texts, prepared);
        JsonWriter plain;
        WriteTexts(texts, plain);
        EXPECT_EQ(prepared.Text(), plain.Text()) << "the texts of " << what << " must be written as they are";
    }
}

} // namespace
} // namespace sky::cli
