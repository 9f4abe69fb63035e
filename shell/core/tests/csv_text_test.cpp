// CSV lines as a spreadsheet reads them back: plain fields as they are, quoted fields where a separator,
// a quote or a line break would otherwise split or end the field.
#include <gtest/gtest.h>

#include "shell/core/csv_text.h"

namespace {

struct CsvCase {
    const char* Name;
    std::vector<std::string> Fields;
    const char* Line;
};

class CsvLineTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvLineTest, QuotesOnlyWhatWouldBreakTheLine) {
    std::string out;
    sky::AppendCsvLine(out, GetParam().Fields);
    EXPECT_EQ(out, GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvLineTest,
    ::testing::Values(CsvCase{"Plain", {"Vega", "12", "happy"}, "Vega,12,happy\n"},
                      CsvCase{"GroupedNumberWithComma", {"3,000,000", "Mira"}, "\"3,000,000\",Mira\n"},
                      CsvCase{"GermanGroupingNeedsNoQuotes", {"3.000.000"}, "3.000.000\n"},
                      CsvCase{"QuoteDoubled", {"Sol \"Prime\""}, "\"Sol \"\"Prime\"\"\"\n"},
                      CsvCase{"LineBreakKeptInsideQuotes", {"a\nb", ""}, "\"a\nb\",\n"},
                      CsvCase{"EmptyFieldsKeepTheirPlaces", {"", "", ""}, ",,\n"}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return info.param.Name; });

TEST(CsvLineTest, AppendsAfterWhatIsThere) {
    std::string out = "Name\n";
    sky::AppendCsvLine(out, {"x"});
    EXPECT_EQ(out, "Name\nx\n");
}

} // namespace
