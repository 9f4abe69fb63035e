// The colours as scripts and style sheets read them: "#RRGGBB", two capital hex digits a part.
#include <gtest/gtest.h>

#include "shell/core/status_colours.h"

namespace {

// Compares the text from Rgb::Hex with the expected string, for plain values and for named colours
// of the program. The named rows also pin those constants: changing one of them fails here.
struct HexCase {
    const char* Name;
    sky::Rgb Colour;
    const char* Text;
};

class RgbHexTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(RgbHexTest, WritesEachPartAsTwoCapitalDigits) {
    EXPECT_EQ(GetParam().Colour.Hex(), GetParam().Text);
}

// The last row has three different parts, so swapped parts would show, and 0x0A must come out as
// 0A, with its leading zero and in capitals.
INSTANTIATE_TEST_SUITE_P(Colours, RgbHexTest,
                         ::testing::Values(HexCase{"Black", {0, 0, 0}, "#000000"},
                                           HexCase{"White", {255, 255, 255}, "#FFFFFF"},
                                           HexCase{"Good", sky::kGood, "#008000"},
                                           HexCase{"Warning", sky::kWarning, "#FFFF00"},
                                           HexCase{"Arctic", sky::kArctic, "#0000FF"},
                                           HexCase{"PartsKeepTheirPlaces", {0x0A, 0xB1, 0x2F}, "#0AB12F"}),
                         [](const ::testing::TestParamInfo<HexCase>& info) { return info.param.Name; });

} // namespace
