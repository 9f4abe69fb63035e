// skyvellum-calc takes each input over exactly the range of its row in the tools' input tables, the
// range the windows' controls allow: both ends are answered, one beyond either end is refused with a
// message naming the field and its range, and the stream goes on past a refused object. Its manual page
// gives every input the same range.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tests/run_calc.h"
#include "combat/core/defence_fields.h"
#include "combat/core/mine_hit_fields.h"
#include "economics/core/economic_fields.h"
#include "economics/core/free_fighter_fields.h"
#include "economics/core/population_optimizer_fields.h"

namespace {

using sky::cli_test::CalcResult;
using sky::cli_test::RunCalc;

struct RangeRun {
    std::string Input;
    std::string ExpectedErrors;
    int Answers = 0;
};

// Four objects per row: its lowest value, its highest, and one beyond each end.
template <typename Table> RangeRun ObjectsAtTheEnds(const std::string& command, const Table& table) {
    RangeRun run;
    int object = 0;
    for (const auto& field : table) {
        const std::string name(field.Name);
        const std::string range = std::to_string(field.Low) + ".." + std::to_string(field.High);
        for (int64_t value :
             {int64_t{field.Low}, int64_t{field.High}, field.Low - int64_t{1}, field.High + int64_t{1}}) {
            ++object;
            run.Input += "{\"" + name + "\": " + std::to_string(value) + "}\n";
            if (field.Contains(value)) {
                ++run.Answers;
            } else {
                run.ExpectedErrors += "skyvellum-calc " + command + ": input " + std::to_string(object) +
                                      ": field " + name + " is " + std::to_string(value) +
                                      ", outside its range " + range + "\n";
            }
        }
    }
    return run;
}

template <typename Table> void ExpectTheRowsRanges(const std::string& command, const Table& table) {
    const RangeRun expected = ObjectsAtTheEnds(command, table);
    const CalcResult run = RunCalc({command}, expected.Input);
    EXPECT_EQ(run.Stderr, expected.ExpectedErrors)
        << command << " must refuse exactly the values beyond each row's range, naming the row's range";
    EXPECT_EQ(static_cast<int>(run.Lines().size()), expected.Answers)
        << command << " must answer both ends of every row's range";
    EXPECT_NE(run.ExitStatus, 0) << command << " must report that some objects were refused";
}

// The part of the manual page about `command`: from its ".SS" heading to the next heading.
std::string ManualSection(const std::string& command) {
    std::ifstream in(SKYVELLUM_CALC_MANUAL_PAGE, std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t start = page.find("\n.SS " + command + "\n");
    if (start == std::string::npos) {
        return {};
    }
    const size_t end = page.find("\n.S", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The range the section gives the input `name`: the first "low..high" (or "0 or 1") after the name.
std::string DocumentedRange(const std::string& section, const std::string& name) {
    const std::regex word("(^|[^A-Za-z])" + name + "([^A-Za-z]|$)");
    std::smatch at;
    if (!std::regex_search(section, at, word)) {
        return "no mention of " + name;
    }
    const std::string after = at.suffix();
    const std::regex range(R"((\\?-)?([0-9]+)(\.\.| \(off\) or | or )([0-9]+))");
    std::smatch found;
    if (!std::regex_search(after, found, range)) {
        return "no range after " + name;
    }
    return std::string(found[1].matched ? "-" : "") + found[2].str() + ".." + found[4].str();
}

template <typename Table> void ExpectTheManualsRanges(const std::string& command, const Table& table) {
    const std::string section = ManualSection(command);
    ASSERT_FALSE(section.empty()) << "the manual page must have a section on " << command;
    for (const auto& field : table) {
        EXPECT_EQ(DocumentedRange(section, std::string(field.Name)),
                  std::to_string(field.Low) + ".." + std::to_string(field.High))
            << "the manual page must give the " << command << " input " << field.Name
            << " the range the program takes";
    }
}

TEST(InputRangesTest, TheManualPageGivesEveryInputItsRowsRange) {
    ExpectTheManualsRanges("economics", sky::kEconomicFields);
    ExpectTheManualsRanges("population", sky::kOptimizerFields);
    ExpectTheManualsRanges("fighters", sky::kFreeFighterFields);
    ExpectTheManualsRanges("defence", sky::combat::kDefenceFields);
    ExpectTheManualsRanges("minehit", sky::combat::kMineHitFields);
}

TEST(InputRangesTest, EconomicsTakesEveryInputOverItsRowsRange) {
    ExpectTheRowsRanges("economics", sky::kEconomicFields);
}

TEST(InputRangesTest, PopulationTakesEveryInputOverItsRowsRange) {
    ExpectTheRowsRanges("population", sky::kOptimizerFields);
}

TEST(InputRangesTest, FightersTakesTheCargoOverItsRowsRange) {
    ExpectTheRowsRanges("fighters", sky::kFreeFighterFields);
}

TEST(InputRangesTest, DefenceTakesEveryInputOverItsRowsRange) {
    ExpectTheRowsRanges("defence", sky::combat::kDefenceFields);
}

TEST(InputRangesTest, MineHitTakesEveryInputOverItsRowsRange) {
    ExpectTheRowsRanges("minehit", sky::combat::kMineHitFields);
}

} // namespace
