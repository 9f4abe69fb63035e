// The ground combat values editor's texts: eleven rows of race names and factors, Non-Specific left out.
#include "combat/core/ground_combat_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace sky::combat {
namespace {

// Checks the texts that the ground combat editor shows for each race's attack and defence factors.
// Each test builds a fresh shared state through StartUpState, hands it to GroundCombatValueTexts
// and looks the results up by control name through TextOf. Row r stands for race r + 1, because
// race 0, Non-Specific, has no row. As the state is returned by value, a test may overwrite
// factors without disturbing the others.
SharedState StartUpState() {
    SharedState shared;
    InitializeSharedState(shared, "/tmp");
    return shared;
}

// A missing control is recorded as a failure and read as an empty string, so the caller's
// comparison still runs instead of following a null pointer. ASSERT_NE could not stand here, as it
// returns without a value.
std::string TextOf(const ControlTexts& texts, const std::string& control) {
    const std::string* text = FindText(texts, control);
    EXPECT_NE(text, nullptr) << "the editor must show " << control;
    return text == nullptr ? std::string() : *text;
}

// Row is the zero-based control index, one below the race index. Name becomes part of the test's
// name, so it must be unique and hold only letters, digits or underscores.
struct RowCase {
    const char* Name;
    int Row;
    const char* Race;
    const char* Attack;
    const char* Defence;
};

class GroundCombatTextsTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(GroundCombatTextsTest, ShowsTheStartUpFactorsOfEachRace) {
    const RowCase& c = GetParam();
    const ControlTexts texts = GroundCombatValueTexts(StartUpState());
    const std::string row = "(" + std::to_string(c.Row) + ")";
    // The plus binds tighter than the stream operator, so row 0 is reported as race 1.
    EXPECT_EQ(TextOf(texts, "lblRaceNames" + row), c.Race) << "row " << c.Row << " names race " << c.Row + 1;
    EXPECT_EQ(TextOf(texts, "txtAttackValue" + row), c.Attack)
        << c.Race << " attack with their start-up factor";
    EXPECT_EQ(TextOf(texts, "txtDefenceValue" + row), c.Defence)
        << c.Race << " defend with their start-up factor";
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, GroundCombatTextsTest,
    ::testing::Values(RowCase{"FirstRowIsTheSolarFederation", 0, "The Solar Federation", "1", "1"},
                      RowCase{"LizardsAttackWith30AndDefendWith15", 1, "The Lizards", "30", "15"},
                      RowCase{"FascistsAttackWith15AndDefendWith5", 3, "The Fascists", "15", "5"},
                      RowCase{"LastRowIsTheMissingColoniesOfMan", 10, "Missing Colonies of Man", "1", "1"}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.Name); });

TEST(GroundCombatTextsTest, LeavesOutNonSpecificAndShowsElevenRows) {
    const ControlTexts texts = GroundCombatValueTexts(StartUpState());
    // 11 rows times 3 controls gives 33.
    EXPECT_EQ(texts.size(), 33u) << "eleven rows of a name and two factors are shown";
    for (const auto& [control, text] : texts) {
        EXPECT_NE(text, "Non-Specific") << control << " must not show the race that is never edited";
    }
    EXPECT_EQ(FindText(texts, "lblRaceNames(11)"), nullptr) << "there is no twelfth row";
}

TEST(GroundCombatTextsTest, ShowsFactorsAsTheyStandInPlainDigits) {
    SharedState shared = StartUpState();
    // Table indexes are race indexes: 2 shows in row 1 and 11 in row 10. The 77 at index 0 has no
    // row, and differs from row 0's start-up factor of 1, so a shift by one would show.
    shared.GroundAttackValues[2] = 100;
    shared.GroundDefenceValues[11] = 0;
    shared.GroundAttackValues[0] = 77;
    const ControlTexts texts = GroundCombatValueTexts(shared);
    EXPECT_EQ(TextOf(texts, "txtAttackValue(1)"), "100") << "a changed factor shows as it was stored";
    EXPECT_EQ(TextOf(texts, "txtDefenceValue(10)"), "0") << "a factor of 0 shows as 0";
    EXPECT_EQ(TextOf(texts, "txtAttackValue(0)"), "1") << "Non-Specific's factor never reaches the first row";
}

} // namespace
} // namespace sky::combat
