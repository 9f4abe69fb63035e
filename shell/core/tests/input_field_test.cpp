// The rows of the tools' input tables: reading and writing a member of either width, start values, the
// nearest value in range, look-up by name and control, and the check that holds each table together.
#include "shell/core/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sky {
namespace {

// The record that the test tables describe. It mixes 16-bit and 32-bit members because a row's
// member can point at either width, and a row may also have no member at all, as the last row of
// kProbeFields shows.
struct Probe {
    int16_t Small = 0;
    int32_t Wide = 0;
    int16_t Race = 0;
};

using ProbeField = InputField<Probe>;

// A sound rule for the fault cases to reuse. Its limit of 450 fits a row with High = 450 but goes
// one beyond a row with High = 449, and it sets no DefaultText, because the table check rejects a
// restoring rule that has one.
constexpr TextBoxRule kRestoring{.Limit = 450, .Invalid = InvalidTextRule::RestoreAndContinue};

// The tests address these rows by index, so their order matters: 0 is a 16-bit member with both
// controls, 1 a 32-bit member, 2 the race row, 3 a value without a member. The fault cases add a
// row to a copy of this table, so it must stay sound itself; the SoundTable case checks that.
const std::vector<ProbeField> kProbeFields = {
    {.Name = "Small",
     .Member = &Probe::Small,
     .High = 450,
     .Default = 7,
     .Bar = "vsbSmall",
     .Box = "txtSmall",
     .Entry = TextBoxRule{.Limit = 450, .Invalid = InvalidTextRule::Default, .DefaultText = "50"}},
    {.Name = "Wide", .Member = &Probe::Wide, .High = 25000000, .Default = 3000000},
    {.Name = "Race", .Member = &Probe::Race, .High = kRaceCount - 1, .DefaultIsCurrentRace = true},
    {.Name = "HeldByControl", .High = 999, .Default = 400, .Bar = "vsbHeld"},
};

// Set writes the number as it is and does not clamp: -200 arrives in Small although that row's
// range starts at 0. The 25000000 cannot fit in 16 bits, whose highest value is 32767, so a
// narrowing write or read would show.
TEST(InputFieldTest, AMemberOfEitherWidthIsReadAndWrittenWhole) {
    Probe probe;
    kProbeFields[0].Member.Set(probe, -200);
    kProbeFields[1].Member.Set(probe, 25000000);
    EXPECT_EQ(probe.Small, -200);
    EXPECT_EQ(probe.Wide, 25000000) << "a 32-bit member must not be narrowed to 16 bits";
    EXPECT_EQ(kProbeFields[0].Member.Get(probe), -200);
    EXPECT_EQ(kProbeFields[1].Member.Get(probe), 25000000);
    EXPECT_TRUE(kProbeFields[0].Member.IsShort());
    EXPECT_FALSE(kProbeFields[1].Member.IsShort());
    EXPECT_FALSE(kProbeFields[3].Member.InRecord()) << "a value its control holds has no member";
}

// Every member starts at 99, which is no row's default, so a member that ApplyDefaults misses is
// noticed. Row 3 has no member to write to and must be passed over; its default is asked for
// directly instead.
TEST(InputFieldTest, DefaultsPutEachRowsStartValueAndThePlayersRace) {
    Probe probe{.Small = 99, .Wide = 99, .Race = 99};
    ApplyDefaults(kProbeFields, probe, 5);
    EXPECT_EQ(probe.Small, 7);
    EXPECT_EQ(probe.Wide, 3000000);
    EXPECT_EQ(probe.Race, 5) << "a race input starts from the race the player plays";
    EXPECT_EQ(kProbeFields[3].DefaultFor(5), 400) << "a fixed default does not follow the race";
}

// Value is 64 bits wide so that a case can lie beyond what the 32-bit result can hold.
struct ClampCase {
    const char* Name;
    int64_t Value;
    int32_t Expected;
};

class ClampedTest : public testing::TestWithParam<ClampCase> {};

// The row is built here because its range must start below zero, which the rows of kProbeFields do
// not. Declaring it constexpr also keeps it a condition that a row can be a compile-time constant.
TEST_P(ClampedTest, GivesTheNearestValueInRange) {
    constexpr ProbeField happiness{.Name = "Happiness", .Member = &Probe::Small, .Low = -200, .High = 450};
    EXPECT_EQ(happiness.Clamped(GetParam().Value), GetParam().Expected) << GetParam().Name;
}

// The values at and one beyond each end pin the limits as inclusive. The low 32 bits of 1 << 40
// are all zero, so a version that narrowed before comparing would see 0, find it in range and
// return 0 instead of 450; the negative case does the same for the lower end.
INSTANTIATE_TEST_SUITE_P(Cases, ClampedTest,
                         testing::Values(ClampCase{"Within", 12, 12}, ClampCase{"AtTheBottom", -200, -200},
                                         ClampCase{"AtTheTop", 450, 450}, ClampCase{"Below", -201, -200},
                                         ClampCase{"Above", 451, 450},
                                         ClampCase{"BeyondThirtyTwoBits", int64_t{1} << 40, 450},
                                         ClampCase{"FarBelow", -(int64_t{1} << 40), -200}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A bar and a box lead to the same row, and a row with only a bar is found as well. A name that no
// row carries throws instead of giving back some row: "small" differs from "Small" in case, and
// the Wide row has no controls, so "txtWide" belongs to none.
TEST(InputFieldTest, RowsAreFoundByNameAndByEitherControl) {
    EXPECT_EQ(FieldNamed(kProbeFields, "Wide").Default, 3000000);
    EXPECT_EQ(FieldOfControl(kProbeFields, "txtSmall").Name, "Small");
    EXPECT_EQ(FieldOfControl(kProbeFields, "vsbSmall").Name, "Small");
    EXPECT_EQ(FieldOfControl(kProbeFields, "vsbHeld").Name, "HeldByControl");
    EXPECT_THROW(FieldNamed(kProbeFields, "small"), std::out_of_range) << "names are matched exactly";
    EXPECT_THROW(FieldOfControl(kProbeFields, "txtWide"), std::out_of_range);
}

// The row does not set BelowZeroText, so the "0" expected here is the value a rule has when
// nothing is given.
TEST(InputFieldTest, TheTextBoxRuleReachesTheNumericEntryWhole) {
    const NumericFieldRule rule = EntryRuleOf(kProbeFields[0]);
    EXPECT_EQ(rule.UpperBound, 450);
    EXPECT_EQ(rule.Invalid, InvalidTextRule::Default);
    EXPECT_EQ(rule.DefaultText, "50");
    EXPECT_EQ(rule.BelowZeroText, "0");
    // 500 is a number above the limit of 450, so both text and value become the limit; the
    // DefaultText "50" is only for texts that are not numbers.
    const CommitResult typed = CommitNumericText("500", rule);
    EXPECT_EQ(typed.Text, "450");
    EXPECT_EQ(typed.Value, 450);
}

// Only the start of the message is compared, so its remainder can be reworded freely. Field is
// empty for a sound table and also for a row without a name; the problem text tells the two apart.
struct FaultCase {
    const char* Name;
    std::vector<ProbeField> Rows;
    std::string_view Field;
    std::string_view ProblemStart; // empty: the table is sound
};

class FieldTableFaultTest : public testing::TestWithParam<FaultCase> {};

// Every string starts with the empty string, so starts_with alone would let a sound table pass
// with any complaint. Comparing the two empty() results closes that gap.
TEST_P(FieldTableFaultTest, NamesTheFirstRowAtFaultAndWhy) {
    const FieldTableFault fault = FirstFieldTableFault(GetParam().Rows);
    EXPECT_EQ(fault.Field, GetParam().Field) << GetParam().Name;
    EXPECT_TRUE(fault.Problem.starts_with(GetParam().ProblemStart) &&
                fault.Problem.empty() == GetParam().ProblemStart.empty())
        << GetParam().Name << ": the check said \"" << fault.Problem << "\"";
}

// The row goes at the end of a copy, behind rows that are sound, so the first fault found is the
// added row's, and a clash of names, members or controls is reported against it and not against
// the earlier row.
std::vector<ProbeField> With(ProbeField row) {
    std::vector<ProbeField> rows = kProbeFields;
    rows.push_back(row);
    return rows;
}

// Some cases also pin the order of the checks: the EmptyRange default of 5 lies above High = 4
// too, yet the empty range must be reported. DefaultBelow leaves Default at 0, under its Low of 1.
// ShortMemberTooWide needs a table of its own, because Small already belongs to a row of
// kProbeFields; 32768 is one more than 16 bits hold. BarNamedLikeABox shows that bars and boxes
// share one set of names.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldTableFaultTest,
    testing::Values(
        FaultCase{"SoundTable", kProbeFields, "", ""},
        FaultCase{"NoName", With({.Member = &Probe::Small, .High = 1}), "", "has no name"},
        FaultCase{"EmptyRange", With({.Name = "X", .Low = 5, .High = 4, .Default = 5}), "X",
                  "has an empty range"},
        FaultCase{"DefaultAbove", With({.Name = "X", .High = 450, .Default = 451}), "X",
                  "has a default outside"},
        FaultCase{"DefaultBelow", With({.Name = "X", .Low = 1, .High = 10}), "X", "has a default outside"},
        FaultCase{"ShortMemberTooWide",
                  std::vector<ProbeField>{{.Name = "X", .Member = &Probe::Small, .High = 32768}}, "X",
                  "has a range wider than its 16-bit member"},
        FaultCase{
            "RaceRowMissingARace",
            std::vector<ProbeField>{{.Name = "X", .High = kRaceCount - 2, .DefaultIsCurrentRace = true}}, "X",
            "starts from the player's race"},
        FaultCase{"BoxWithoutRule", With({.Name = "X", .High = 5, .Box = "txtX"}), "X",
                  "has a text box without"},
        FaultCase{"RuleWithoutBox", With({.Name = "X", .High = 450, .Entry = kRestoring}), "X",
                  "has a text box without"},
        FaultCase{
            "BoxRangeNotFromZero",
            With({.Name = "X", .Low = 1, .High = 450, .Default = 1, .Box = "txtX", .Entry = kRestoring}), "X",
            "has a text box but a range that does not start at 0"},
        FaultCase{"LimitBeyondRange", With({.Name = "X", .High = 449, .Box = "txtX", .Entry = kRestoring}),
                  "X", "has a text box limit outside"},
        FaultCase{"DefaultTextNotANumber",
                  With({.Name = "X",
                        .High = 450,
                        .Box = "txtX",
                        .Entry = TextBoxRule{.Limit = 450,
                                             .Invalid = InvalidTextRule::Default,
                                             .DefaultText = "abc"}}),
                  "X", "replaces a text that is not a number"},
        FaultCase{"DefaultTextAboveLimit",
                  With({.Name = "X",
                        .High = 450,
                        .Box = "txtX",
                        .Entry = TextBoxRule{.Limit = 450,
                                             .Invalid = InvalidTextRule::Default,
                                             .DefaultText = "451"}}),
                  "X", "replaces a text that is not a number"},
        FaultCase{"BelowZeroTextAboveLimit",
                  With({.Name = "X",
                        .High = 450,
                        .Box = "txtX",
                        .Entry = TextBoxRule{.Limit = 450,
                                             .Invalid = InvalidTextRule::RestoreAndStop,
                                             .BelowZeroText = "999"}}),
                  "X", "replaces a number below 0"},
        FaultCase{"RestoringWithADefaultText",
                  With({.Name = "X",
                        .High = 450,
                        .Box = "txtX",
                        .Entry = TextBoxRule{.Limit = 450,
                                             .Invalid = InvalidTextRule::RestoreAndStop,
                                             .DefaultText = "5"}}),
                  "X", "restores its text from the state"},
        FaultCase{"SameName", With({.Name = "Wide", .High = 1}), "Wide", "has the name of an earlier row"},
        FaultCase{"SameMember", With({.Name = "X", .Member = &Probe::Wide, .High = 1}), "X",
                  "has the member of an earlier row"},
        FaultCase{"SameBar", With({.Name = "X", .High = 1, .Bar = "vsbHeld"}), "X",
                  "has a control of an earlier row"},
        FaultCase{"BarNamedLikeABox", With({.Name = "X", .High = 1, .Bar = "txtSmall"}), "X",
                  "has a control of an earlier row"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace sky
