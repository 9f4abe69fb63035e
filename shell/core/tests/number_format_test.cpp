// The text forms of numbers under English and German separators.
#include "shell/core/number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace sky {
namespace {

// The group separator comes first, then the decimal sign.
const NumberFormat kGerman{".", ","};

// S keeps a blank where the minus sign would stand, zero included, while P writes the bare number.
// The lowest 64-bit value has no positive counterpart, so a form that simply negated it would
// overflow.
TEST(NumberFormatTest, SignedFormPutsABlankBeforeNonNegativeNumbers) {
    EXPECT_EQ(S(35), " 35");
    EXPECT_EQ(S(0), " 0");
    EXPECT_EQ(S(-50), "-50");
    EXPECT_EQ(P(35), "35");
    EXPECT_EQ(P(-150), "-150");
    EXPECT_EQ(S(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

struct GroupedCase {
    const char* Name;
    int64_t Value;
    const char* English;
    const char* German;
};

class GroupedTest : public testing::TestWithParam<GroupedCase> {};

TEST_P(GroupedTest, GroupsDigitsInThreesFromTheRight) {
    EXPECT_EQ(FormatGrouped(GetParam().Value, kEnglishFormat), GetParam().English);
    EXPECT_EQ(FormatGrouped(GetParam().Value, kGerman), GetParam().German);
}

// 999 and 1500 lie on either side of the first separator. The sign is no digit of a group: -50
// gets no separator, and -45399 gets one only before its last three digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupedTest,
    testing::Values(GroupedCase{"Zero", 0, "0", "0"}, GroupedCase{"ThreeDigits", 999, "999", "999"},
                    GroupedCase{"FourDigits", 1500, "1,500", "1.500"},
                    GroupedCase{"Millions", 3000000, "3,000,000", "3.000.000"},
                    GroupedCase{"Negative", -50, "-50", "-50"},
                    GroupedCase{"NegativeThousands", -45399, "-45,399", "-45.399"},
                    GroupedCase{"Int32Max", 2147483647, "2,147,483,647", "2.147.483.647"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(NumberFormatTest, FixedDecimalsRoundTheExactValueAndUseTheLocaleDecimalSign) {
    EXPECT_EQ(FormatFixed(5.0, 2, kEnglishFormat), "5.00");
    EXPECT_EQ(FormatFixed(-10.0, 2, kEnglishFormat), "-10.00");
    EXPECT_EQ(FormatFixed(1.2360669f, 2, kEnglishFormat), "1.24");
    EXPECT_EQ(FormatFixed(1.0, 1, kEnglishFormat), "1.0");
    EXPECT_EQ(FormatFixed(5.0, 2, kGerman), "5,00");
    EXPECT_EQ(FormatFixed(1234.5, 1, kGerman), "1234,5") << "the #0.0 masks carry no thousands separator";
    EXPECT_EQ(FormatFixed(0.125, 2, kEnglishFormat), "0.12") << "an exact half goes to the even digit";
    EXPECT_EQ(FormatFixed(-0.001, 2, kEnglishFormat), "0.00") << "a shown zero carries no minus sign";
}

} // namespace
} // namespace sky
