// The climate capacity rule in persons and in clans, the climate bands and the attitude words.
#include "economics/core/attitude.h"
#include "economics/core/climate.h"
#include "shell/core/races.h"

#include <gtest/gtest.h>

#include <ostream>

namespace sky {
namespace {

// Checks the climate rules through tables of cases, each run by one parameterised test body. Two
// tables drive ClimateCapacity, first counted in persons with a cross-check in clans, then
// directly in clans, where the rounding of halves shows. Two more tables walk the climate bands
// and the attitude words, mostly at the two sides of each border, so a limit moved by one fails a
// named case. The tests share no state, and a case carries its inputs together with its expected
// result, so a new rule needs only a new row.
struct CapacityCase {
    const char* Name;
    int16_t T;
    int16_t D;
    int16_t R;
    // With Limits false the tables expect 10,000,000 persons whatever the temperature, death rate
    // or race.
    bool Limits;
    // Signed on purpose: the cold and hot rules can end at -100 persons, which is minus one clan,
    // and the tables pin that value instead of zero.
    int32_t Persons;
};

// Test names and failure reports show the case by its name.
void PrintTo(const CapacityCase& c, std::ostream* os) {
    *os << c.Name;
}

class ClimateCapacityTest : public testing::TestWithParam<CapacityCase> {};

// The persons check runs for each row. The clans check runs only for rows that pass the condition
// below, so a row outside it is tested in persons alone and gives no sign that the second half was
// left out.
TEST_P(ClimateCapacityTest, GivesTheCapacityInPersonsAndAHundredthOfItInClans) {
    const CapacityCase& c = GetParam();
    EXPECT_EQ(ClimateCapacity(c.T, c.D, c.R, c.Limits, kPersonsUnit), c.Persons)
        << "capacity in persons at temperature " << c.T << ", death rate " << c.D << ", race " << c.R;
    // The cold and hot formulas round in clans, so these capacities are whole clans; the sine rule is
    // rounded in the unit itself and is compared on its own below.
    if (c.Persons % 100 == 0 && c.D != 0 && (c.T <= 14 || c.T >= 85 || c.R == 7 || !c.Limits)) {
        // The division is exact here because the condition admits whole hundreds only: -100
        // persons must give -1 clan and 900 must give 9. Rows with a death rate of 0 stay out even
        // at 0 or 100 degrees, since without a death rate the sine rule applies there too: 100
        // degrees gives 27 persons, no whole clan.
        EXPECT_EQ(ClimateCapacity(c.T, c.D, c.R, c.Limits, kClansUnit), c.Persons / 100)
            << "the same rule counted in clans gives a hundredth of the persons";
    }
}

// The rows cover each branch of the rule. The cold rows without a floor fit (3 + 2T) / D - 1
// clans: 14 degrees at rate 3 is 31 / 3 - 1 = 9.33, so 9 clans or 900 persons. The 27 persons at
// 100 degrees fit a sine taken with pi as 3.14159, which leaves 26.5 of 10,000,000; a more exact
// pi would change that row. Crystal People get 100,000 persons a degree. The names become part of
// the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClimateCapacityTest,
    testing::Values(CapacityCase{"NoLimitAnyRace", 30, 10, kBirdmen, false, 10000000},
                    CapacityCase{"NoLimitCrystalPeopleToo", 10, 10, kCrystalPeople, false, 10000000},
                    CapacityCase{"SineAtFifty", 50, 1, kNonSpecific, true, 10000000},
                    CapacityCase{"SineAtZeroWithoutDeathRate", 0, 0, kNonSpecific, true, 0},
                    CapacityCase{"SineAtHundredWithoutDeathRate", 100, 0, kNonSpecific, true, 27},
                    CapacityCase{"ColdFourteenRateOne", 14, 1, kNonSpecific, true, 3000},
                    CapacityCase{"ColdFourteenRateThree", 14, 3, kNonSpecific, true, 900},
                    CapacityCase{"HotEightyFiveRateOne", 85, 1, kNonSpecific, true, 3000},
                    CapacityCase{"HotHundredRateFiveIsNegative", 100, 5, kNonSpecific, true, -100},
                    CapacityCase{"HotHundredRateFiveRobotsFloor", 100, 5, kRobots, true, 6000},
                    CapacityCase{"HotHundredRateFiveFascistsFloor", 100, 5, kFascists, true, 6000},
                    CapacityCase{"HotHundredRateFiveRebelsFloor", 100, 5, kRebels, true, 6000},
                    CapacityCase{"HotFloorNotForLizards", 100, 5, kLizards, true, -100},
                    CapacityCase{"ColdRebelsFloor", 5, 1, kRebels, true, 9000000},
                    CapacityCase{"ColdFloorNotForRobots", 5, 1, kRobots, true, 1200},
                    CapacityCase{"ColdZeroRateTenIsMinusOneClan", 0, 10, kNonSpecific, true, -100},
                    CapacityCase{"CrystalPeopleAnyDeathRate", 30, 50, kCrystalPeople, true, 3000000},
                    CapacityCase{"CrystalPeopleWithoutDeathRate", 30, 0, kCrystalPeople, true, 3000000},
                    CapacityCase{"CrystalPeopleHot", 100, 5, kCrystalPeople, true, 10000000}),
    [](const auto& info) { return std::string(info.param.Name); });

// The inputs of CapacityCase with the result in clans of 100 persons. The races are written as
// numbers here: 4, 7, 9 and 10 are the Fascists, Crystal People, Robots and Rebels of the case
// names.
struct ClansCase {
    const char* Name;
    int16_t T;
    int16_t D;
    int16_t R;
    bool Limits;
    int32_t Clans;
};

// Test names and failure reports show the case by its name.
void PrintTo(const ClansCase& c, std::ostream* os) {
    *os << c.Name;
}

class ClimateClansTest : public testing::TestWithParam<ClansCase> {};

// Asks for clans directly instead of dividing a count of persons, so the sine rule's own rounding
// in clans is tested here, which the persons test leaves out.
TEST_P(ClimateClansTest, GivesTheOptimizersClans) {
    const ClansCase& c = GetParam();
    EXPECT_EQ(ClimateCapacity(c.T, c.D, c.R, c.Limits, kClansUnit), c.Clans)
        << "clans at temperature " << c.T << ", death rate " << c.D << ", race " << c.R;
}

// The pairs at 14 and 15 and at 84 and 85 degrees hold the borders between the cold, sine and hot
// rules: one degree takes the capacity from 30 clans to 45,399. The tie rows show that a half goes
// to the even clan, so 2.5 and 1.5 both give 2 while 9.5 gives 10 and 8.5 gives 8; rounding halves
// up would break two of the four. The Rebels' cold floor of 90,000 clans needs a death rate, for
// at rate 0 the same planet holds none.
INSTANTIATE_TEST_SUITE_P(Cases, ClimateClansTest,
                         testing::Values(ClansCase{"DefaultEveryRaceButCrystal", 50, 0, 0, true, 100000},
                                         ClansCase{"DefaultCrystal", 50, 0, 7, true, 50000},
                                         ClansCase{"NoLimit", 3, 40, 7, false, 100000},
                                         ClansCase{"RateOneAtFourteen", 14, 1, 0, true, 30},
                                         ClansCase{"RateOneAtFifteen", 15, 1, 0, true, 45399},
                                         ClansCase{"RateOneAtEightyFour", 84, 1, 0, true, 48176},
                                         ClansCase{"RateOneAtEightyFive", 85, 1, 0, true, 30},
                                         ClansCase{"RateOneAtHundred", 100, 1, 0, true, 0},
                                         ClansCase{"RateOneAtHundredFascists", 100, 1, 4, true, 60},
                                         ClansCase{"RateOneAtHundredRobots", 100, 1, 9, true, 60},
                                         ClansCase{"RateOneAtHundredRebels", 100, 1, 10, true, 60},
                                         ClansCase{"RebelsColdWithRate", 0, 1, 10, true, 90000},
                                         ClansCase{"RebelsColdWithoutRateHasNoFloor", 0, 0, 10, true, 0},
                                         ClansCase{"CrystalThirtyRateFifty", 30, 50, 7, true, 30000},
                                         ClansCase{"CrystalHundred", 100, 1, 7, true, 100000},
                                         ClansCase{"TieTwoAndAHalfGoesToTwo", 2, 2, 0, true, 2},
                                         ClansCase{"TieOneAndAHalfGoesToTwo", 1, 2, 0, true, 2},
                                         ClansCase{"TieNineAndAHalfGoesToTen", 90, 2, 0, true, 10},
                                         ClansCase{"TieEightAndAHalfGoesToEight", 91, 2, 0, true, 8},
                                         ClansCase{"ZeroRateHundredIsMinusOne", 0, 100, 0, true, -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct BandCase {
    const char* Name;
    int16_t T;
    const char* Word;
    Rgb Colour;
};

// Test names and failure reports show the case by its name.
void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.Name;
}

class ClimateBandTest : public testing::TestWithParam<BandCase> {};

// Word and colour are checked separately because Cool, Warm and Tropical share one colour, so a
// shifted border between them would show in the word alone.
TEST_P(ClimateBandTest, NamesTheTemperaturesBand) {
    EXPECT_EQ(ClimateName(GetParam().T), GetParam().Word);
    EXPECT_EQ(ClimateBandOf(GetParam().T).Colour, GetParam().Colour) << "the climate label's colour";
}

// Each band appears with its lowest and its highest temperature. The Arctic and Desert borders, 14
// to 15 and 84 to 85, are the same degrees at which the capacity rule changes formula.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClimateBandTest,
    testing::Values(BandCase{"Zero", 0, "Arctic", kArctic}, BandCase{"Fourteen", 14, "Arctic", kArctic},
                    BandCase{"Fifteen", 15, "Cool", kGood}, BandCase{"ThirtyNine", 39, "Cool", kGood},
                    BandCase{"Forty", 40, "Warm", kGood}, BandCase{"SixtyFour", 64, "Warm", kGood},
                    BandCase{"SixtyFive", 65, "Tropical", kGood},
                    BandCase{"EightyFour", 84, "Tropical", kGood}, BandCase{"EightyFive", 85, "Desert", kBad},
                    BandCase{"Hundred", 100, "Desert", kBad}),
    [](const auto& info) { return std::string(info.param.Name); });

struct AttitudeCase {
    const char* Name;
    int16_t H;
    const char* Word;
    Rgb Colour;
};

// Test names and failure reports show the case by its name.
void PrintTo(const AttitudeCase& c, std::ostream* os) {
    *os << c.Name;
}

class AttitudeTest : public testing::TestWithParam<AttitudeCase> {};

// The attitude is determined once, so word and colour come from the same answer.
TEST_P(AttitudeTest, GivesTheWordAndColourOfTheHappiness) {
    const Attitude attitude = DetermineAttitude(GetParam().H);
    EXPECT_EQ(attitude.Word, GetParam().Word) << "attitude word at happiness " << GetParam().H;
    EXPECT_EQ(attitude.Colour, GetParam().Colour) << "attitude colour at happiness " << GetParam().H;
}

// Each word is entered at its lowest happiness, and the value one below must already give the next
// word: 70 is calm, 69 unhappy. The colour changes only at 70 and 40, so six words share three
// colours. The row at -200 shows that the last band reaches down to the end of the scale.
INSTANTIATE_TEST_SUITE_P(Cases, AttitudeTest,
                         testing::Values(AttitudeCase{"Hundred", 100, "happy", kGood},
                                         AttitudeCase{"Ninety", 90, "happy", kGood},
                                         AttitudeCase{"EightyNine", 89, "calm", kGood},
                                         AttitudeCase{"Seventy", 70, "calm", kGood},
                                         AttitudeCase{"SixtyNine", 69, "unhappy", kWarning},
                                         AttitudeCase{"Fifty", 50, "unhappy", kWarning},
                                         AttitudeCase{"FortyNine", 49, "very angry", kWarning},
                                         AttitudeCase{"Forty", 40, "very angry", kWarning},
                                         AttitudeCase{"ThirtyNine", 39, "rioting", kBad},
                                         AttitudeCase{"Twenty", 20, "rioting", kBad},
                                         AttitudeCase{"Nineteen", 19, "fighting", kBad},
                                         AttitudeCase{"LowestOfTheScale", -200, "fighting", kBad}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace sky
