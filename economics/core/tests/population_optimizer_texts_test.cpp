// The optimizer's death rate label: plain digits and a percent sign, with no blank between.
#include <gtest/gtest.h>

#include <string>

#include "economics/core/population_optimizer_texts.h"

namespace {

// Checks that a death rate becomes its digits followed directly by a percent sign, from 0 to 100,
// with each row giving one rate and its exact text.
struct DeathRateCase {
    const char* Name;
    int16_t Rate;
    std::string Text;
};

class DeathRateTextTest : public ::testing::TestWithParam<DeathRateCase> {};

TEST_P(DeathRateTextTest, ShowsTheRateInPlainDigitsWithAPercentSign) {
    EXPECT_EQ(sky::DeathRateText(GetParam().Rate), GetParam().Text)
        << "the death rate label must read the rate and % with no blank or separator";
}

INSTANTIATE_TEST_SUITE_P(Rates, DeathRateTextTest,
                         ::testing::Values(DeathRateCase{"None", 0, "0%"}, DeathRateCase{"OneDigit", 7, "7%"},
                                           DeathRateCase{"TwoDigits", 25, "25%"},
                                           DeathRateCase{"All", 100, "100%"}),
                         [](const ::testing::TestParamInfo<DeathRateCase>& info) {
                             // GoogleTest builds the test's name from this, so Name must be unique
                             // among the rows and hold only letters, digits and underscores.
                             return std::string(info.param.Name);
                         });

} // namespace
