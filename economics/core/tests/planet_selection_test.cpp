// The planet list's names and order, which record a listed name picks, and the copy of a record into the
// simulator's state, with values outside the controls' ranges brought into them.
#include "economics/core/planet_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>

#include "economics/core/economic_model.h"
#include "economics/core/natives.h"
#include "shell/core/races.h"
#include "tests/support/planet_files.h"

namespace sky {
namespace {

using namespace testing_fixtures;

// Checks how planet names are listed and ordered, which record a picked name stands for, and how a
// record becomes simulator state. Each test builds its own SharedState through Database, where
// names are blank-filled to 20 characters and records are held in table order, so no state passes
// from one test to the next. The listing and lookup tests only read that database; the copy tests
// also fill an EconomicState and compare its fields. The parameterized suites feed rows of inputs
// and expected results through one test body.
std::string Padded(const std::string& name) {
    // The name must not exceed 20 characters: the subtraction is unsigned, so a longer one would
    // ask for an enormous fill instead of none. "Vega" gets 16 blanks.
    return name + std::string(20 - name.size(), ' ');
}

// Gives every planet number a default name first, so a test lists only the names it cares about
// and still has a complete name table.
SharedState Database(const PlanetTable& records, const std::vector<std::pair<int, std::string>>& names) {
    SharedState shared;
    // Planet numbers index PlanetNames directly and start at 1, hence the inclusive upper bound;
    // slot 0 stays as SharedState created it.
    for (int n = 1; n <= kPlanetNameCount; ++n) {
        shared.PlanetNames[n] = Padded("Planet " + std::to_string(n));
    }
    for (const auto& [n, name] : names) {
        // Runs after the defaults so that a given name wins; if a number is given twice, the later
        // pair stays.
        shared.PlanetNames[n] = Padded(name);
    }
    shared.Planets = records;
    // The count is kept apart from the table and has 16 bits, so a test can pass at most 32767
    // records before the cast would change the number.
    shared.PlanetCount = static_cast<int16_t>(records.size());
    return shared;
}

PlanetRecord Numbered(int16_t number) {
    // The braces value-initialize the record, so no field but the number set next is left with an
    // indeterminate value.
    PlanetRecord r{};
    r.PlanetNumber = number;
    return r;
}

TEST(PlanetListNamesTest, NamesAreSortedWithoutRegardToCase) {
    // A plain byte comparison would list Mira and Vega before alpha, because ASCII capitals come
    // before small letters; the mixed case is what makes this input tell the two orders apart.
    const SharedState shared =
        Database({Numbered(1), Numbered(2), Numbered(3)}, {{1, "Vega"}, {2, "alpha"}, {3, "Mira"}});
    EXPECT_EQ(PlanetListNames(shared),
              (std::vector<std::string>{Padded("alpha"), Padded("Mira"), Padded("Vega")}))
        << "Vega, alpha and Mira are listed as alpha, Mira, Vega";
}

TEST(PlanetListNamesTest, NamesKeepTheirFillAndRepeatPerRecord) {
    // Two records of planet 7 and one of planet 9 share a single name, so three equal rows show
    // that neither equal numbers nor equal names are merged.
    const SharedState shared = Database({Numbered(7), Numbered(7), Numbered(9)}, {{7, "Orb"}, {9, "Orb"}});
    const std::vector<std::string> names = PlanetListNames(shared);
    ASSERT_EQ(names.size(), 3u) << "a name is listed once for every record that carries it";
    for (const std::string& name : names) {
        EXPECT_EQ(name, Padded("Orb")) << "the listed names are the untrimmed 20 characters";
    }
}

TEST(PlanetListNamesTest, RecordsWithoutAPlanetNumberOfTheGameAreLeftOut) {
    // 0 and 501 sit just outside the two ends of the range and 500 is its last member, so a bound
    // that is off by one changes the list. Planet 500 appears under the default name from
    // Database.
    const SharedState shared = Database({Numbered(0), Numbered(501), Numbered(-4), Numbered(500)}, {});
    EXPECT_EQ(PlanetListNames(shared), std::vector<std::string>{Padded("Planet 500")})
        << "only planet numbers 1 to 500 have a name to list";
}

// Expected holds planet numbers row by row, not record positions, so two records with the same
// number cannot be told apart in it.
struct OrderCase {
    const char* Name;
    PlanetTable Records;
    std::vector<std::pair<int, std::string>> Names;
    int16_t Count; // the database's record count; -1 for every record
    std::vector<int16_t> Expected;
};

class PlanetListOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PlanetListOrderTest, ListsTheRecordsPlanetNumbersInTheListsOrder) {
    const OrderCase& c = GetParam();
    SharedState shared = Database(c.Records, c.Names);
    // A count given by the case replaces the one Database derived, leaving the table longer than
    // the count. With two records and a count of 1, the second record must stay unlisted although
    // its name sorts first.
    if (c.Count >= 0) {
        shared.PlanetCount = c.Count;
    }
    EXPECT_EQ(PlanetListOrder(shared), c.Expected) << c.Name;
}

// In the first case orb, ORB and orb fold to one text, so records 9, 7, 9 keep their order behind
// Aster. In the second, [ is 91, _ is 95 and a is 97, giving 3, 2, 1; folding to capitals would
// put Alpha (65) first. In the third, the leading byte is 201 when unsigned and follows z (122),
// while a signed comparison would make it negative and list it first.
INSTANTIATE_TEST_SUITE_P(
    Order, PlanetListOrderTest,
    ::testing::Values(OrderCase{"NamesEqualButForCaseKeepTheirRecordsOrder",
                                {Numbered(9), Numbered(7), Numbered(9), Numbered(2)},
                                {{7, "ORB"}, {9, "orb"}, {2, "Aster"}},
                                -1,
                                {2, 9, 7, 9}},
                      OrderCase{"LettersSortAsTheirSmallLetters",
                                {Numbered(1), Numbered(2), Numbered(3)},
                                {{1, "Alpha"}, {2, "_under"}, {3, "[bracket"}},
                                -1,
                                {3, 2, 1}},
                      OrderCase{"BytesAboveAsciiSortAfterEveryLetter",
                                {Numbered(4), Numbered(5)},
                                {{4, "\xc9mile"}, {5, "Zed"}},
                                -1,
                                {5, 4}},
                      OrderCase{"NumbersOutsideTheGameAreLeftOut",
                                {Numbered(0), Numbered(3), Numbered(501), Numbered(-1), Numbered(3)},
                                {{3, "Tau"}},
                                -1,
                                {3, 3}},
                      OrderCase{"RecordsBeyondTheCountAreNotListed",
                                {Numbered(6), Numbered(1)},
                                {{6, "Zulu"}, {1, "Alpha"}},
                                1,
                                {6}},
                      OrderCase{"AnEmptyDatabaseListsNothing", {}, {}, -1, {}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.Name); });

// Compares the listing with an independent reference sort at the largest size the 16-bit record
// count can hold.
TEST(PlanetListOrderTest, AFullDatabaseIsListedAsAStableCaseBlindSortOfItsNames) {
    // Every planet number many times over, with names that collide when case is ignored.
    PlanetTable records;
    std::vector<std::pair<int, std::string>> names;
    for (int n = 1; n <= kPlanetNameCount; ++n) {
        // The letter repeats every 7 numbers and the digits every 40, so whole stems repeat every
        // 280. Planets 1 and 281 are both named B1, and only the order of their records can
        // separate them.
        const std::string stem = std::string(1, static_cast<char>('a' + n % 7)) + std::to_string(n % 40);
        // Odd numbers get a capital and even ones a small letter, so an order that minded case
        // would list all the odd planets before the even ones.
        names.emplace_back(n, n % 2 == 0 ? stem
                                         : std::string(1, static_cast<char>('A' + n % 7)) + stem.substr(1));
    }
    for (int i = 0; i < 32767; ++i) {
        // 7919 has no factor in common with 500, so the sequence visits every planet number before
        // it repeats, in a scattered order: 1, then 420, then 339. The largest product is about
        // 259 million and fits an int.
        records.push_back(Numbered(static_cast<int16_t>(1 + (i * 7919) % kPlanetNameCount)));
    }
    const SharedState shared = Database(records, names);

    // Holds record positions rather than planet numbers, because the stable sort must settle equal
    // names by where the records stand.
    std::vector<size_t> expected;
    for (size_t i = 0; i < records.size(); ++i) {
        expected.push_back(i);
    }
    const auto folded = [&](size_t record) {
        // Works on a copy, since the database is const. The blank fill stays in the key and sorts
        // before digits, so b1 comes before b15.
        std::string name = shared.PlanetNames[records[record].PlanetNumber];
        for (char& ch : name) {
            // std::tolower is undefined for negative values other than EOF, and a plain char may
            // be negative, hence the step through unsigned char.
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        return name;
    };
    // Stability is essential here: an ordinary sort could exchange records with equal names and
    // give a reference that disagrees with a correct listing.
    std::stable_sort(expected.begin(), expected.end(),
                     [&](size_t a, size_t b) { return folded(a) < folded(b); });

    const std::vector<int16_t> order = PlanetListOrder(shared);
    // Must hold before the loop, which uses each row of the listing as an index into expected.
    ASSERT_EQ(order.size(), records.size()) << "every record of the game is listed once";
    for (size_t row = 0; row < order.size(); ++row) {
        // An assertion that ends the test at the first wrong row, since one shifted record could
        // otherwise report thousands of failures.
        ASSERT_EQ(order[row], records[expected[row]].PlanetNumber) << "row " << row;
    }
}

// Expected is the zero-based position in Records, not a planet number, and -1 stands for no match.
struct FindCase {
    const char* Name;
    PlanetTable Records;
    std::vector<std::pair<int, std::string>> Names;
    std::string Picked;
    int16_t Expected;
};

class FindListedPlanetTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindListedPlanetTest, PicksTheRecordTheNameStandsFor) {
    const FindCase& c = GetParam();
    const SharedState shared = Database(c.Records, c.Names);
    EXPECT_EQ(FindListedPlanet(shared, c.Picked), c.Expected) << c.Name;
}

// With Twin on planets 30 and 12, the lower number 12 wins and its position 1 is returned. When 12
// has a name but no record, 30 at position 0 is chosen over 40. Among equal numbers position
// decides: Echo gives 1, not 2. The last three cases show that lookup compares the full 20
// characters exactly, unlike the listing, which ignores case when it sorts.
INSTANTIATE_TEST_SUITE_P(
    TieBreaks, FindListedPlanetTest,
    ::testing::Values(FindCase{"AUniqueNameGivesItsRecord",
                               {Numbered(4), Numbered(8), Numbered(2)},
                               {{8, "Rigel"}},
                               Padded("Rigel"),
                               1},
                      FindCase{"TwinNamesGoToTheLowerPlanetNumber",
                               {Numbered(30), Numbered(12)},
                               {{30, "Twin"}, {12, "Twin"}},
                               Padded("Twin"),
                               1},
                      FindCase{"ALowerNumberWithoutARecordIsPassedOver",
                               {Numbered(30), Numbered(40)},
                               {{12, "Twin"}, {30, "Twin"}, {40, "Twin"}},
                               Padded("Twin"),
                               0},
                      FindCase{"TheFirstOfSeveralRecordsOfOneNumberIsTaken",
                               {Numbered(3), Numbered(5), Numbered(5)},
                               {{5, "Echo"}},
                               Padded("Echo"),
                               1},
                      FindCase{"TheEmptyTextMatchesNothing", {Numbered(1)}, {}, "", -1},
                      FindCase{"ATrimmedNameMatchesNothing", {Numbered(1)}, {{1, "Vega"}}, "Vega", -1},
                      FindCase{"LetterCaseCounts", {Numbered(1)}, {{1, "Vega"}}, Padded("VEGA"), -1}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return std::string(info.param.Name); });

TEST(CopyPlanetRecordTest, CopiesEveryFieldByName) {
    const PlanetRecord rec = DistinctRecord(42, 0);
    const SharedState shared = Database({rec}, {{42, "Copia"}});
    EconomicState s;
    InitializeValues(s, 0);
    // These three values are planted after InitializeValues, which could otherwise replace them,
    // and before the copy, so a copy that touched them would be seen in the last three checks.
    s.ClimateDeathRate = 7;
    s.HissEffect = 9;
    s.RaceTaxModifier = 35;
    CopyPlanetRecord(s, rec, shared);

    EXPECT_EQ(s.PlanetName, Padded("Copia")) << "the name keeps its 20 characters";
    // The record's code runs against the temperature, 100 - 30 = 70; copying the code straight
    // across would give 30.
    EXPECT_EQ(s.Temperature, 70) << "a temperature code of 30 is a temperature of 70";
    EXPECT_EQ(s.Mines, rec.Mines);
    EXPECT_EQ(s.Factories, rec.Factories);
    EXPECT_EQ(s.NeutroniumDensity, rec.NeutroniumDensity);
    EXPECT_EQ(s.DuraniumDensity, rec.DuraniumDensity) << "duranium is copied by name, not by position";
    EXPECT_EQ(s.TritaniumDensity, rec.TritaniumDensity) << "tritanium is copied by name, not by position";
    EXPECT_EQ(s.MolybdenumDensity, rec.MolybdenumDensity);
    EXPECT_EQ(s.ColonistRace, rec.Owner);
    EXPECT_EQ(s.ColonistPopulation, 123400) << "1234 colonist clans are 123,400 colonists";
    EXPECT_EQ(s.ColonistTax, rec.ColonistTax);
    EXPECT_EQ(s.ColonistHappiness, rec.ColonistHappiness);
    EXPECT_EQ(s.NativeRace, rec.NativeRace);
    EXPECT_EQ(s.NativeGovernment, rec.NativeGovernment);
    EXPECT_EQ(s.NativeTax, rec.NativeTax);
    EXPECT_EQ(s.NativeHappiness, rec.NativeHappiness);
    EXPECT_EQ(s.NeutroniumInGround, rec.NeutroniumInGround);
    EXPECT_EQ(s.NeutroniumOnSurface, rec.NeutroniumOnSurface);
    EXPECT_EQ(s.DuraniumInGround, rec.DuraniumInGround);
    EXPECT_EQ(s.DuraniumOnSurface, rec.DuraniumOnSurface);
    EXPECT_EQ(s.TritaniumInGround, rec.TritaniumInGround);
    EXPECT_EQ(s.TritaniumOnSurface, rec.TritaniumOnSurface);
    EXPECT_EQ(s.MolybdenumInGround, rec.MolybdenumInGround);
    EXPECT_EQ(s.MolybdenumOnSurface, rec.MolybdenumOnSurface);
    EXPECT_EQ(s.ClimateDeathRate, 7) << "the climate settings are the player's, not the planet's";
    EXPECT_EQ(s.HissEffect, 9) << "the hiss settings are the player's, not the planet's";
    EXPECT_EQ(s.RaceTaxModifier, 35) << "the race tax modifier is left to the colonist race list";
}

// Set and Get are plain function pointers, so the lambdas in the rows cannot capture anything. Get
// widens to 32 bits so that fields of different widths share one Expected.
struct ClampCase {
    const char* Name;
    void (*Set)(PlanetRecord&);
    int32_t (*Get)(const EconomicState&);
    int32_t Expected;
};

class CopyPlanetRecordClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(CopyPlanetRecordClampTest, BringsTheValueIntoTheControlsRange) {
    const ClampCase& c = GetParam();
    PlanetRecord rec = DistinctRecord(1, 0);
    c.Set(rec);
    const SharedState shared = Database({rec}, {});
    // Left without InitializeValues, so the copy itself has to supply the field that Get reads.
    EconomicState s;
    CopyPlanetRecord(s, rec, shared);
    EXPECT_EQ(c.Get(s), c.Expected) << c.Name;
}

// A temperature code of 130 would mean -30 and becomes 0, and -20 would mean 120 and becomes 100.
// Supplies of 100009 must be limited before they are narrowed: cut to 16 bits first they would
// turn into -31063 and end at 0 instead of 32767. INT32_MAX clans times 100 does not fit 32 bits,
// so the limit of 25,000,000 colonists has to take effect without a 32-bit product.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, CopyPlanetRecordClampTest,
    ::testing::Values(
        ClampCase{"OwnerAboveTheRaceTable", [](PlanetRecord& r) { r.Owner = 14; },
                  [](const EconomicState& s) -> int32_t { return s.ColonistRace; }, 11},
        ClampCase{"NegativeOwner", [](PlanetRecord& r) { r.Owner = -1; },
                  [](const EconomicState& s) -> int32_t { return s.ColonistRace; }, 0},
        ClampCase{"TemperatureCodeAboveOneHundred", [](PlanetRecord& r) { r.TemperatureCode = 130; },
                  [](const EconomicState& s) -> int32_t { return s.Temperature; }, 0},
        ClampCase{"NegativeTemperatureCode", [](PlanetRecord& r) { r.TemperatureCode = -20; },
                  [](const EconomicState& s) -> int32_t { return s.Temperature; }, 100},
        ClampCase{"TooManyMines", [](PlanetRecord& r) { r.Mines = 600; },
                  [](const EconomicState& s) -> int32_t { return s.Mines; }, 450},
        ClampCase{"TooManyFactories", [](PlanetRecord& r) { r.Factories = 351; },
                  [](const EconomicState& s) -> int32_t { return s.Factories; }, 350},
        ClampCase{"SuppliesBeyondSixteenBits", [](PlanetRecord& r) { r.Supplies = 100009; },
                  [](const EconomicState& s) -> int32_t { return s.Supplies; }, 32767},
        ClampCase{"NegativeSupplies", [](PlanetRecord& r) { r.Supplies = -5; },
                  [](const EconomicState& s) -> int32_t { return s.Supplies; }, 0},
        ClampCase{"DensityAboveOneHundred", [](PlanetRecord& r) { r.TritaniumDensity = 140; },
                  [](const EconomicState& s) -> int32_t { return s.TritaniumDensity; }, 100},
        ClampCase{"HappinessBelowTheScale", [](PlanetRecord& r) { r.ColonistHappiness = -300; },
                  [](const EconomicState& s) -> int32_t { return s.ColonistHappiness; }, -200},
        ClampCase{"NativeHappinessAboveTheScale", [](PlanetRecord& r) { r.NativeHappiness = 150; },
                  [](const EconomicState& s) -> int32_t { return s.NativeHappiness; }, 100},
        ClampCase{"TaxAboveOneHundred", [](PlanetRecord& r) { r.NativeTax = 200; },
                  [](const EconomicState& s) -> int32_t { return s.NativeTax; }, 100},
        ClampCase{"UnknownNativeRace", [](PlanetRecord& r) { r.NativeRace = 12; },
                  [](const EconomicState& s) -> int32_t { return s.NativeRace; }, 9},
        ClampCase{"UnknownGovernment", [](PlanetRecord& r) { r.NativeGovernment = -2; },
                  [](const EconomicState& s) -> int32_t { return s.NativeGovernment; }, 0},
        ClampCase{"ColonistClansBeyondThePopulationField",
                  [](PlanetRecord& r) { r.ColonistClans = INT32_MAX; },
                  [](const EconomicState& s) -> int32_t { return s.ColonistPopulation; }, 25000000},
        ClampCase{"NegativeNativeClans", [](PlanetRecord& r) { r.NativeClans = -7; },
                  [](const EconomicState& s) -> int32_t { return s.NativePopulation; }, 0}),
    [](const ::testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.Name); });

// Owner, NativeRace and Government go into the record; RaceTaxModifier and ShownGovernment are the
// results expected in the state.
struct ChoosePlanetCase {
    const char* Name;
    int16_t Owner;
    int16_t NativeRace;
    int16_t Government;
    int16_t RaceTaxModifier;
    int16_t ShownGovernment;
};

class ChoosePlanetTest : public ::testing::TestWithParam<ChoosePlanetCase> {};

TEST_P(ChoosePlanetTest, SettlesWhatTheSimulatorsListsSettle) {
    const ChoosePlanetCase& c = GetParam();
    PlanetRecord rec = DistinctRecord(42, 0);
    rec.Owner = c.Owner;
    rec.NativeRace = c.NativeRace;
    rec.NativeGovernment = c.Government;
    const SharedState shared = Database({rec}, {{42, "Copia"}});
    EconomicState s;
    InitializeValues(s, kNonSpecific);
    // 35 occurs in no row as an expected modifier, so a value left over from before the choice
    // cannot pass.
    s.RaceTaxModifier = 35;
    s.ClimateDeathRate = 7;
    ChoosePlanet(s, rec, shared.PlanetNames);

    EXPECT_EQ(s.PlanetName, Padded("Copia")) << c.Name << ": the record is copied as the simulator copies it";
    EXPECT_EQ(s.ColonistPopulation, 123400) << c.Name << ": the record is copied as the simulator copies it";
    EXPECT_EQ(s.ClimateDeathRate, 7) << c.Name << ": the host settings stay the player's";
    EXPECT_EQ(s.ColonistRace, c.Owner) << c.Name;
    EXPECT_EQ(s.RaceTaxModifier, c.RaceTaxModifier) << c.Name << ": the owner brings its own tax modifier";
    EXPECT_EQ(s.NativeGovernment, c.ShownGovernment) << c.Name;
    // Checked against the government shown, not the one in the record, so a factor worked out
    // before the government was corrected would fail.
    EXPECT_EQ(s.GovernmentTaxFactor, 2 * c.ShownGovernment)
        << c.Name << ": the factor follows the government";
}

// The last two rows are opposites: natives with no government are given anarchy, while a record
// without natives loses the feudal government it carried. In both, the record's own value must not
// reach the state.
INSTANTIATE_TEST_SUITE_P(
    Records, ChoosePlanetTest,
    ::testing::Values(ChoosePlanetCase{"LizardsTaxAtOne", kLizards, kReptillian, kFeudal, 10, kFeudal},
                      ChoosePlanetCase{"TheSolarFederationTaxesAtTwo", kSolarFederation, kHumanoid, kMonarchy,
                                       20, kMonarchy},
                      ChoosePlanetCase{"NativesWithoutAGovernmentAreShownUnderAnarchy", kRobots, kReptillian,
                                       kNoGovernment, 10, kAnarchy},
                      ChoosePlanetCase{"NoNativesAreShownWithoutAGovernment", kRobots, kNoNatives, kFeudal,
                                       10, kNoGovernment}),
    [](const ::testing::TestParamInfo<ChoosePlanetCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace sky
