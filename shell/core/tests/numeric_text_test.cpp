// What counts as a number in an entry field, and how a typed text is corrected and committed.
#include "shell/core/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sky {
namespace {

// Value counts only where Numeric is true; the refused texts carry a 0 that nothing compares.
struct ParseCase {
    const char* Name;
    const char* Text;
    bool Numeric;
    double Value;
};

class ParseNumericTextTest : public testing::TestWithParam<ParseCase> {};

// The assertion ends the test on a mismatch, so the value is never read from an empty optional.
TEST_P(ParseNumericTextTest, FollowsTheNumericTextRule) {
    auto value = ParseNumericText(GetParam().Text);
    ASSERT_EQ(value.has_value(), GetParam().Numeric) << GetParam().Name;
    if (GetParam().Numeric) {
        EXPECT_DOUBLE_EQ(*value, GetParam().Value) << GetParam().Name;
    }
}

// Blanks are skipped at the ends but not inside the text. A comma needs a digit before and after
// it and may not follow the decimal point, which rules out ",5", "5,", "1,,000" and "1.0,5". A
// point may lack digits on one side, but not on both, and an exponent needs at least one digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumericTextTest,
    testing::Values(ParseCase{"PlainDigits", "450", true, 450}, ParseCase{"Blanks", "  12  ", true, 12},
                    ParseCase{"GroupSeparators", "3,000,000", true, 3000000},
                    ParseCase{"Fraction", "100.4", true, 100.4},
                    ParseCase{"NegativeFraction", "-0.4", true, -0.4}, ParseCase{"PlusSign", "+7", true, 7},
                    ParseCase{"LeadingPoint", ".5", true, 0.5}, ParseCase{"TrailingPoint", "5.", true, 5},
                    ParseCase{"Exponent", "1.5E3", true, 1500}, ParseCase{"LowerExponent", "2e-1", true, 0.2},
                    ParseCase{"Empty", "", false, 0}, ParseCase{"OnlyBlanks", "   ", false, 0},
                    ParseCase{"Letters", "abc", false, 0}, ParseCase{"TrailingLetter", "12a", false, 0},
                    ParseCase{"LoneSign", "-", false, 0}, ParseCase{"LonePoint", ".", false, 0},
                    ParseCase{"ExponentWithoutDigits", "1e", false, 0},
                    ParseCase{"LeadingComma", ",5", false, 0}, ParseCase{"TrailingComma", "5,", false, 0},
                    ParseCase{"DoubleComma", "1,,000", false, 0},
                    ParseCase{"CommaAfterPoint", "1.0,5", false, 0},
                    ParseCase{"InnerBlank", "1 000", false, 0}, ParseCase{"TwoSigns", "+-1", false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// A double ends near 1.8e308, so 1e400 becomes infinity, yet it still counts as a number. That
// lets the commit step bring it down to the field's bound instead of treating it as invalid text.
TEST(ParseNumericTextTest, HugeExponentsOverflowToInfinityAndTinyOnesToZero) {
    auto huge = ParseNumericText("1e400");
    ASSERT_TRUE(huge.has_value());
    EXPECT_TRUE(std::isinf(*huge) && *huge > 0);
    auto negativeHuge = ParseNumericText("-1e400");
    ASSERT_TRUE(negativeHuge.has_value());
    EXPECT_TRUE(std::isinf(*negativeHuge) && *negativeHuge < 0);
    auto tiny = ParseNumericText("1e-400");
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0.0);
}

struct LocaleCase {
    const char* Name;
    NumberFormat Format;
    const char* Text;
    bool Numeric;
    double Value;
};

class ParseLocaleTextTest : public testing::TestWithParam<LocaleCase> {};

// The text is read by the locale's own signs first, and by the English ones only if that fails.
// The order decides the value: German "1.000" is 1000, though English would read it as 1.
TEST_P(ParseLocaleTextTest, ReadsTheLocaleFormFirst) {
    const LocaleCase& c = GetParam();
    auto value = ParseNumericText(c.Text, c.Format);
    ASSERT_EQ(value.has_value(), c.Numeric) << c.Name;
    if (c.Numeric) {
        EXPECT_DOUBLE_EQ(*value, c.Value) << c.Name;
    }
}

const NumberFormat kGerman{".", ","};
// Swiss German groups with a right single quotation mark and marks decimals with a point.
const NumberFormat kSwiss{"\u2019", "."};
// The group separator is a narrow no-break space, which takes three bytes in UTF-8, so separators
// have to be matched as strings and not as single characters.
const NumberFormat kFrench{"\u202f", ","};

// German "3,000,000" has two decimal commas, so the English reading takes over and gives 3000000;
// "12,5" is valid German, so it stays 12.5 and never becomes the English 125. "1.2,3.4" fails both
// ways, since a group separator follows the decimal sign in either reading. Groups need not have
// three digits, as the English "12,5" shows. A format with the same sign for both roles, or with
// an empty group separator, still reads English numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseLocaleTextTest,
    testing::Values(LocaleCase{"GermanShownPopulation", kGerman, "123.400", true, 123400},
                    LocaleCase{"GermanShownMillions", kGerman, "3.000.000", true, 3000000},
                    LocaleCase{"GermanShownThousand", kGerman, "1.000", true, 1000},
                    LocaleCase{"GermanDecimal", kGerman, "1.234,5", true, 1234.5},
                    LocaleCase{"GermanCommaIsTheDecimalSign", kGerman, "12,5", true, 12.5},
                    LocaleCase{"GermanReadsEnglishGroupsItCannotRead", kGerman, "3,000,000", true, 3000000},
                    LocaleCase{"GermanReadsEnglishDecimalsAfterGroups", kGerman, "1,234.5", true, 1234.5},
                    LocaleCase{"GermanMixedNonsense", kGerman, "1.2,3.4", false, 0},
                    LocaleCase{"SwissShownPopulation", kSwiss, "123\u2019400", true, 123400},
                    LocaleCase{"SwissDecimal", kSwiss, "123\u2019400.5", true, 123400.5},
                    LocaleCase{"SwissReadsEnglishGroups", kSwiss, "123,400", true, 123400},
                    LocaleCase{"SwissKeepsThePointAsDecimal", kSwiss, "123.400", true, 123.4},
                    LocaleCase{"FrenchShownPopulation", kFrench, "3\u202f000\u202f000", true, 3000000},
                    LocaleCase{"FrenchDecimal", kFrench, "12,5", true, 12.5},
                    LocaleCase{"EnglishKnowsNoDottedGroups", kEnglishFormat, "3.000.000", false, 0},
                    LocaleCase{"EnglishCommaGroups", kEnglishFormat, "12,5", true, 125},
                    LocaleCase{"SameSignForBothIsIgnored", NumberFormat{".", "."}, "1.5", true, 1.5},
                    LocaleCase{"NoGroupSeparator", NumberFormat{"", "."}, "1,500", true, 1500}),
    [](const auto& info) { return std::string(info.param.Name); });

// Corrected and Value are compared only when Step is Commit; the restoring cases leave them empty
// and 0.
struct CommitCase {
    const char* Name;
    const char* Text;
    int32_t UpperBound;
    InvalidTextRule Invalid;
    CommitStep Step;
    const char* Corrected;
    int32_t Value;
};

class CommitNumericTextTest : public testing::TestWithParam<CommitCase> {};

// Every case gets the default text "400", also those that restore, where it must have no effect.
// The cases that use the Default rule have a bound of 999, so the 400 itself is in range.
TEST_P(CommitNumericTextTest, CorrectsAndConverts) {
    const auto& c = GetParam();
    NumericFieldRule rule{c.UpperBound, "0", c.Invalid, "400"};
    CommitResult result = CommitNumericText(c.Text, rule);
    ASSERT_EQ(result.Step, c.Step) << c.Name;
    if (c.Step == CommitStep::Commit) {
        EXPECT_EQ(result.Text, c.Corrected) << c.Name;
        EXPECT_EQ(result.Value, c.Value) << c.Name;
    }
}

constexpr auto kRestore = InvalidTextRule::RestoreAndContinue;
constexpr auto kDefault = InvalidTextRule::Default;

INSTANTIATE_TEST_SUITE_P(
    Cases, CommitNumericTextTest,
    testing::Values(
        CommitCase{"InRangeKeepsTyping", "12.4", 450, kRestore, CommitStep::Commit, "12.4", 12},
        CommitCase{"AboveBoundTakesBound", "500", 450, kRestore, CommitStep::Commit, "450", 450},
        CommitCase{"JustAboveBoundOnFullValue", "100.4", 100, kRestore, CommitStep::Commit, "100", 100},
        CommitCase{"SmallNegativeIsBelowZero", "-0.4", 100, kRestore, CommitStep::Commit, "0", 0},
        CommitCase{"NegativeBecomesZero", "-5", 350, kRestore, CommitStep::Commit, "0", 0},
        CommitCase{"GroupedPopulation", "3,000,000", 25000000, kRestore, CommitStep::Commit, "3,000,000",
                   3000000},
        CommitCase{"PopulationAboveBound", "30000000", 25000000, kRestore, CommitStep::Commit, "25000000",
                   25000000},
        CommitCase{"HugeExponentTakesBound", "1e400", 450, kRestore, CommitStep::Commit, "450", 450},
        CommitCase{"TieToEvenDown", "12.5", 999, kDefault, CommitStep::Commit, "12.5", 12},
        CommitCase{"TieToEvenUp", "13.5", 999, kDefault, CommitStep::Commit, "13.5", 14},
        CommitCase{"LettersRestore", "abc", 450, kRestore, CommitStep::Restore, "", 0},
        CommitCase{"EmptyRestores", "", 25000000, kRestore, CommitStep::Restore, "", 0},
        CommitCase{"LettersTakeDefault", "abc", 999, kDefault, CommitStep::Commit, "400", 400},
        CommitCase{"BlanksTakeDefault", "   ", 999, kDefault, CommitStep::Commit, "400", 400}),
    [](const auto& info) { return std::string(info.param.Name); });

// The text for negative numbers need not be the lowest number allowed: -3 becomes 1, while a typed
// 0 is not below zero and stays 0.
TEST(CommitNumericTextTest, GroundCombatEditorTurnsNegativesIntoOne) {
    NumericFieldRule rule{100, "1", InvalidTextRule::Default, "1"};
    EXPECT_EQ(CommitNumericText("-3", rule).Text, "1");
    EXPECT_EQ(CommitNumericText("-3", rule).Value, 1);
    EXPECT_EQ(CommitNumericText("0", rule).Value, 0) << "zero itself is allowed";
    EXPECT_EQ(CommitNumericText("x", rule).Text, "1");
}

} // namespace
} // namespace sky
