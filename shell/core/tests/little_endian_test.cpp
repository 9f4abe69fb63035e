// Numbers held as the game's files hold them: the bytes lowest first, whatever the machine, and the same
// number back.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>

#include "shell/core/little_endian.h"

namespace sky {
namespace {

// Copies the object's storage as it lies in memory, without going through its conversion to a
// number, so the byte order itself is visible. The array has the size of the plain number, so the
// wrapper must not be larger than the number it holds.
template <typename Number>
std::array<unsigned char, sizeof(Number)> BytesOf(const LittleEndian<Number>& held) {
    std::array<unsigned char, sizeof(Number)> bytes{};
    std::memcpy(bytes.data(), &held, sizeof held);
    return bytes;
}

struct Int16Case {
    const char* Name;
    int16_t Value;
    std::array<unsigned char, 2> Bytes;
};

class LittleEndian16Test : public ::testing::TestWithParam<Int16Case> {};

// Checks both directions separately, since a store and a load that were wrong in the same way
// would still give the number back.
TEST_P(LittleEndian16Test, HoldsTheLowByteFirstAndGivesTheNumberBack) {
    const Int16Case& c = GetParam();
    const LittleEndian<int16_t> held = c.Value;
    EXPECT_EQ(BytesOf(held), c.Bytes);
    EXPECT_EQ(static_cast<int16_t>(held), c.Value);
    // Filled by memcpy and not by its constructor, as a record read from a file would be.
    LittleEndian<int16_t> read;
    std::memcpy(&read, c.Bytes.data(), c.Bytes.size());
    EXPECT_EQ(static_cast<int16_t>(read), c.Value) << "bytes copied from a file read as the number";
}

// 0x1234 must lie as 34 12. The lowest value is 0x8000 and the highest 0x7FFF, so the sign bit is
// found in the second byte.
INSTANTIATE_TEST_SUITE_P(Values, LittleEndian16Test,
                         ::testing::Values(Int16Case{"Zero", 0, {0x00, 0x00}},
                                           Int16Case{"Small", 0x1234, {0x34, 0x12}},
                                           Int16Case{"MinusOne", -1, {0xFF, 0xFF}},
                                           Int16Case{"Lowest", INT16_MIN, {0x00, 0x80}},
                                           Int16Case{"Highest", INT16_MAX, {0xFF, 0x7F}}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct Int32Case {
    const char* Name;
    int32_t Value;
    std::array<unsigned char, 4> Bytes;
};

class LittleEndian32Test : public ::testing::TestWithParam<Int32Case> {};

// Compares the stored bytes and the number read back; loading from raw bytes is tried only for the
// 16-bit form.
TEST_P(LittleEndian32Test, HoldsTheLowByteFirstAndGivesTheNumberBack) {
    const Int32Case& c = GetParam();
    const LittleEndian<int32_t> held = c.Value;
    EXPECT_EQ(BytesOf(held), c.Bytes);
    EXPECT_EQ(static_cast<int32_t>(held), c.Value);
}

// -100010 is 0xFFFE7956 in two's complement, hence 56 79 FE FF: four different bytes, so any swap
// among them shows.
INSTANTIATE_TEST_SUITE_P(Values, LittleEndian32Test,
                         ::testing::Values(Int32Case{"Ordered", 0x12345678, {0x78, 0x56, 0x34, 0x12}},
                                           Int32Case{"Negative", -100010, {0x56, 0x79, 0xFE, 0xFF}},
                                           Int32Case{"Lowest", INT32_MIN, {0x00, 0x00, 0x00, 0x80}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// An alignment of 1 lets a struct place such a field at an odd offset without padding.
TEST(LittleEndianTest, BracesMakeZeroAndTheTypeSitsAtAnyAddress) {
    EXPECT_EQ(static_cast<int32_t>(LittleEndian<int32_t>{}), 0);
    EXPECT_EQ(alignof(LittleEndian<int32_t>), 1u) << "a field at an odd offset is no misaligned number";
}

} // namespace
} // namespace sky
