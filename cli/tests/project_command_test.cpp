// skyvellum-calc project and advise, end to end: a generated database projected and compared with
// single-planet runs of `economics`, a projection worked by hand, the advisor at its boundary, the three
// formats holding the same numbers, and the refusals with their statuses.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/tests/run_calc.h"
#include "shell/core/races.h"
#include "tests/support/planet_files.h"

namespace sky::cli_test {
namespace {

using Json = nlohmann::ordered_json;
using namespace sky::testing_fixtures;

// Keeps the order of the lines, which the tests use to pair a row with its planet. The ordered
// JSON type also keeps each line's keys as written, so that columns can be compared in order. A
// line that is not JSON throws and so fails the test.
std::vector<Json> JsonLines(const CalcResult& result) {
    std::vector<Json> rows;
    for (const std::string& line : result.Lines()) {
        rows.push_back(Json::parse(line));
    }
    return rows;
}

// A planet of a database, within every field's range, so that the simulator takes each value as it is.
PlanetRecord Planet(int16_t number, int16_t owner, int32_t clans, int16_t nativeRace, int16_t government,
                    int32_t nativeClans, int16_t temperatureCode) {
    // The braces set every field to zero, so a field not assigned below is 0 and not
    // indeterminate.
    PlanetRecord r{};
    r.Owner = owner;
    r.PlanetNumber = number;
    r.FriendlyCode = {'a', 'b', 'c'};
    // Several values depend on the planet number, so that rows of different planets differ: planet
    // 1 has 41 mines and planet 3 has 43. A row paired with the wrong planet would then show.
    r.Mines = static_cast<int16_t>(40 + number);
    r.Factories = static_cast<int16_t>(20 + number);
    r.NeutroniumOnSurface = 100 + number;
    r.TritaniumOnSurface = 200;
    r.DuraniumOnSurface = 300;
    r.MolybdenumOnSurface = 400;
    r.ColonistClans = clans;
    r.Supplies = 500 + number;
    r.NeutroniumInGround = 5000;
    r.TritaniumInGround = 30;
    r.DuraniumInGround = 4000;
    // A density of 80 with nothing in the ground: the mines have a rate here but nothing to take.
    r.MolybdenumInGround = 0;
    r.NeutroniumDensity = 60;
    r.TritaniumDensity = 45;
    r.DuraniumDensity = 25;
    r.MolybdenumDensity = 80;
    r.ColonistTax = static_cast<int16_t>(3 + number);
    r.NativeTax = static_cast<int16_t>(2 + number);
    // Falls as the number rises, so any number from 0 to 100 keeps it between 0 and 100.
    r.ColonistHappiness = static_cast<int16_t>(100 - number);
    r.NativeHappiness = 85;
    r.NativeGovernment = government;
    r.NativeClans = nativeClans;
    r.NativeRace = nativeRace;
    r.TemperatureCode = temperatureCode;
    return r;
}

// Owners include the Solar Federation (its own tax modifier) and natives without a government (which
// the simulator gives Anarchy), so the first turn shows that both paths make the same choices.
PlanetTable HandfulOfPlanets() {
    // Planet number 4 stands here twice with different owners, so tests must match rows to records
    // by position and not by number. The second planet has no natives at all.
    return {
        Planet(1, kSolarFederation, 20000, 3, 5, 40000, 45),
        Planet(2, kLizards, 5000, 0, 0, 0, 20),
        Planet(3, kBirdmen, 35000, 6, 0, 25000, 70),
        Planet(4, 7, 800, 9, 7, 90000, 50),
        Planet(4, 11, 12000, 2, 3, 10000, 95),
    };
}

// A record's field as a plain number.
template <typename Field> int64_t N(const Field& field) {
    // The 64-bit result also makes room for the step from clans to people, since a large 32-bit
    // clan count times 100 would not fit in 32 bits.
    return static_cast<int64_t>(field);
}

// The economics input for the same planet, in the simulator's fields: the temperature is 100 less the
// record's temperature code, and populations are clans of 100.
Json EconomicsInput(const PlanetRecord& r) {
    // For the first planet above, code 45 becomes 55 degrees and 20000 clans become 2,000,000
    // colonists. The input has no planet number, so an answer can be traced to its planet only by
    // its place in the stream.
    return {{"Temperature", 100 - N(r.TemperatureCode)},
            {"Mines", N(r.Mines)},
            {"Factories", N(r.Factories)},
            {"Supplies", N(r.Supplies)},
            {"NeutroniumDensity", N(r.NeutroniumDensity)},
            {"DuraniumDensity", N(r.DuraniumDensity)},
            {"TritaniumDensity", N(r.TritaniumDensity)},
            {"MolybdenumDensity", N(r.MolybdenumDensity)},
            {"ColonistRace", N(r.Owner)},
            {"ColonistPopulation", N(r.ColonistClans) * 100},
            {"ColonistTax", N(r.ColonistTax)},
            {"ColonistHappiness", N(r.ColonistHappiness)},
            {"NativeRace", N(r.NativeRace)},
            {"NativeGovernment", N(r.NativeGovernment)},
            {"NativePopulation", N(r.NativeClans) * 100},
            {"NativeTax", N(r.NativeTax)},
            {"NativeHappiness", N(r.NativeHappiness)},
            {"NeutroniumInGround", N(r.NeutroniumInGround)},
            {"NeutroniumOnSurface", N(r.NeutroniumOnSurface)},
            {"DuraniumInGround", N(r.DuraniumInGround)},
            {"DuraniumOnSurface", N(r.DuraniumOnSurface)},
            {"TritaniumInGround", N(r.TritaniumInGround)},
            {"TritaniumOnSurface", N(r.TritaniumOnSurface)},
            {"MolybdenumInGround", N(r.MolybdenumInGround)},
            {"MolybdenumOnSurface", N(r.MolybdenumOnSurface)}};
}

// Runs `project` on files in a directory of its own. A test calls `WriteDatabase` before
// `Project`, which only passes the two paths on. googletest builds a new fixture for each test, so
// no test sees another's files.
class ProjectCommandTest : public testing::Test {
protected:
    // Planets 1 and 3 get names of their own. The second holds a comma, quotes and a single blank,
    // which CSV must quote and the table must keep within one cell.
    void WriteDatabase(const PlanetTable& planets) {
        WriteFile(dir_.Path() / "PDATA1.DAT", DatabaseBytes(planets));
        WriteFile(dir_.Path() / "PLANET.NM", NamesBytes({{1, "Mira"}, {3, "Far, away \"Vega\""}}));
    }
    // Puts the database and the names file before the given options and returns the result
    // unchecked, so a caller must look at the exit status itself.
    CalcResult Project(std::vector<std::string> options) {
        std::vector<std::string> args = {"project", dir_ / "PDATA1.DAT", "--names", dir_ / "PLANET.NM"};
        args.insert(args.end(), options.begin(), options.end());
        return RunCalc(args);
    }
    ScratchDir dir_;
};

// Sends the same planets down two paths, as a database through `project` and as JSON through
// `economics`, and compares the results field by field. No number of turns is given, and one row
// per record is expected.
TEST_F(ProjectCommandTest, FirstTurnRowsEqualTheSimulatorForEachPlanet) {
    const PlanetTable planets = HandfulOfPlanets();
    WriteDatabase(planets);
    const CalcResult projected = Project({"--format", "jsonl"});
    ASSERT_EQ(projected.ExitStatus, 0) << projected.Stderr;
    const std::vector<Json> rows = JsonLines(projected);
    ASSERT_EQ(rows.size(), planets.size()) << "one row per record, a planet number given twice counted twice";

    // All planets go through a single run, one object to a line. Answer i then belongs to planet
    // i, as row i does.
    std::string inputs;
    for (const PlanetRecord& r : planets) {
        inputs += EconomicsInput(r).dump() + "\n";
    }
    const CalcResult simulated = RunCalc({"economics"}, inputs);
    ASSERT_EQ(simulated.ExitStatus, 0) << simulated.Stderr;
    const std::vector<Json> answers = JsonLines(simulated);
    ASSERT_EQ(answers.size(), planets.size());

    for (size_t i = 0; i < planets.size(); ++i) {
        const Json& row = rows[i];
        const Json& state = answers[i]["state"];
        EXPECT_EQ(row["Turn"], 1);
        EXPECT_EQ(row["PlanetNumber"], N(planets[i].PlanetNumber));
        // These fields have the same name in both outputs. A name added here must exist in both,
        // because indexing a constant JSON object requires the key to be present.
        for (const char* field :
             {"ColonistRace",        "Temperature",         "ClimateName",       "ColonistPopulation",
              "MaxColonists",        "NativePopulation",    "ColonistIncome",    "NativeIncome",
              "TotalIncome",         "ColonistHappiness",   "ColonistAttitude",  "NewColonistHappiness",
              "ColonistNewAttitude", "NativeHappiness",     "NativeAttitude",    "NewNativeHappiness",
              "NativeNewAttitude",   "ColonistGrowthClans", "NativeGrowthClans", "Supplies",
              "NewSupplies",         "NeutroniumMined",     "DuraniumMined",     "TritaniumMined",
              "MolybdenumMined"}) {
            EXPECT_EQ(row[field], state[field])
                << "planet " << i << ": " << field << " of the first turn must be what the simulator shows";
        }
        // The simulator's state gives the ground before the turn's mining and the row gives it
        // afterwards, so this field needs a subtraction instead of a place in the list above.
        EXPECT_EQ(row["TritaniumLeftInGround"].get<int>(),
                  state["TritaniumInGround"].get<int>() - state["TritaniumMined"].get<int>())
            << "planet " << i << ": what is left is what was in the ground less what the turn mined";
    }
    // Rows 0 and 2 are planets 1 and 3, the two that `WriteDatabase` names. Parsing the line has
    // already undone the escapes around the quotes.
    EXPECT_EQ(rows[0]["PlanetName"], "Mira") << "names are shown without their fill";
    EXPECT_EQ(rows[2]["PlanetName"], "Far, away \"Vega\"");
}

// A Birdmen planet at 15 degrees (code 85) without climate limits: it cannot grow (too hot for growth
// only above 84, so 85 stops it), and its figures follow by hand:
//   happiness change = 10 - sqrt(1,000,000 / 1,000,000) - |85 - 50| / 33 - (120 + 60) / 300 - 10 * 0.8
//                    = 10 - 1 - 1.06 - 0.6 - 8 = -0.66, which rounds to -1 each turn;
//   colonist income  = 1,000,000 * 10 % * 1.0 * 0.001 = 100 MC;
//   neutronium mined = 50 % of 120 mines = 60 KT a turn until the 150 KT in the ground give out;
//   supplies         = 10 KT plus one per factory each turn.
TEST_F(ProjectCommandTest, SeveralTurnsCarryHappinessSuppliesAndMineralsAsWorkedByHand) {
    // Everything about natives stays 0, so only the colonists' terms enter the sums worked out
    // above.
    PlanetRecord r{};
    r.Owner = kBirdmen;
    r.PlanetNumber = 7;
    r.Mines = 120;
    r.Factories = 60;
    r.ColonistClans = 10000;
    r.Supplies = 10;
    r.NeutroniumInGround = 150;
    r.NeutroniumDensity = 50;
    r.ColonistTax = 10;
    r.ColonistHappiness = 100;
    r.TemperatureCode = 15;
    WriteDatabase({r});
    const CalcResult result = Project({"--format", "jsonl", "--turns", "4", "--climate-limits", "off"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Stderr;
    const std::vector<Json> rows = JsonLines(result);
    ASSERT_EQ(rows.size(), 4u);

    // One turn's figures, each pair holding the value at the start of the turn and the one after
    // it. `RunsOut` is 0 as long as the mineral lasts.
    struct Expected {
        int Happiness, NewHappiness, Supplies, NewSupplies, Mined, Left, RunsOut;
    };
    // Each row starts from the one before: supplies go 10, 70, 130, 190, 250 as 60 factories add
    // 60 a turn. The ground holds 150, then 90, then 30, so the third turn mines only 30 of a
    // possible 60 and empties it. The fourth mines nothing, and the turn of running out stays 3.
    const Expected expected[] = {
        {100, 99, 10, 70, 60, 90, 0},
        {99, 98, 70, 130, 60, 30, 0},
        {98, 97, 130, 190, 30, 0, 3},
        {97, 96, 190, 250, 0, 0, 3},
    };
    // t counts from 0 and the command's turns from 1, hence the t + 1 in the checks and messages.
    for (size_t t = 0; t < 4; ++t) {
        const Json& row = rows[t];
        const Expected& e = expected[t];
        EXPECT_EQ(row["Turn"], t + 1);
        EXPECT_EQ(row["Temperature"], 85);
        EXPECT_EQ(row["ColonistPopulation"], 1000000) << "turn " << t + 1 << ": no growth at 85 degrees";
        EXPECT_EQ(row["ColonistGrowthClans"], 0);
        EXPECT_EQ(row["ColonistIncome"], 100) << "turn " << t + 1;
        EXPECT_EQ(row["ColonistHappiness"], e.Happiness) << "turn " << t + 1 << ": last turn's new happiness";
        EXPECT_EQ(row["NewColonistHappiness"], e.NewHappiness) << "turn " << t + 1;
        EXPECT_EQ(row["Supplies"], e.Supplies) << "turn " << t + 1 << ": last turn's new supplies";
        EXPECT_EQ(row["NewSupplies"], e.NewSupplies) << "turn " << t + 1;
        EXPECT_EQ(row["NeutroniumMined"], e.Mined) << "turn " << t + 1;
        EXPECT_EQ(row["NeutroniumLeftInGround"], e.Left) << "turn " << t + 1;
        EXPECT_EQ(row["NeutroniumRunsOut"], e.RunsOut)
            << "turn " << t + 1 << ": the turn the ground gave out";
        EXPECT_EQ(row["ColonistsRiot"], 0);
    }
}

// A row of the table split into its cells: two blanks or more stand between cells, and none of these
// cells holds two blanks.
std::vector<std::string> TableCells(const std::string& line) {
    // Splits at two blanks, not one, so that a name such as "Far, away" stays whole: "  7  Far,
    // away" gives "7" and "Far, away". An empty cell would merge into the gap around it and shift
    // the later ones, so the function suits only rows in which every cell is filled.
    std::vector<std::string> cells;
    size_t start = line.find_first_not_of(' ');
    while (start != std::string::npos) {
        size_t gap = line.find("  ", start);
        cells.push_back(line.substr(start, gap == std::string::npos ? std::string::npos : gap - start));
        // Skips the whole gap however wide the padding is. Blanks at the end of the line lead to
        // `npos`, which ends the loop without adding an empty cell.
        start = gap == std::string::npos ? gap : line.find_first_not_of(' ', gap);
    }
    return cells;
}

// Undoes CSV quoting for one line: 1,"Far, away ""Vega""" gives 1 and Far, away "Vega". Because
// the output was already split into lines, a cell holding a line break could not be read here.
std::vector<std::string> CsvCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // The doubled quote must be tested before the single one, otherwise its first half would
        // end the quoted part and the next comma would split the cell. The extra step of i passes
        // over the second half.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cell += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    // No comma follows the last cell, so it is added here, even when it is empty.
    cells.push_back(cell);
    return cells;
}

// Gives a JSON value the form it has in a table or CSV cell: a string without its JSON quotes and
// escapes, anything else as its JSON text, so 12 becomes "12".
std::string JsonCell(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Runs the same projection once per format and takes each JSON line as the reference for the
// matching CSV and table row. Values are compared as text, so a number formatted differently in
// one of them fails too.
TEST_F(ProjectCommandTest, TheThreeFormatsHoldTheSameNumbers) {
    WriteDatabase(HandfulOfPlanets());
    const std::vector<std::string> options = {"--turns", "3", "--death-rate", "7", "--hiss", "off"};
    // Works on a copy of the options, so each run differs only in its format. The status is
    // checked with EXPECT because ASSERT returns without a value, which a lambda that returns
    // lines does not allow.
    const auto run = [&](const std::string& format) {
        std::vector<std::string> args = options;
        args.insert(args.end(), {"--format", format});
        const CalcResult result = Project(args);
        EXPECT_EQ(result.ExitStatus, 0) << result.Stderr;
        return result.Lines();
    };
    const std::vector<std::string> table = run("table");
    const std::vector<std::string> csv = run("csv");
    const std::vector<std::string> jsonl = run("jsonl");
    ASSERT_EQ(jsonl.size(), 15u) << "five records, three turns each";
    ASSERT_EQ(csv.size(), 16u) << "a header line and the rows";
    ASSERT_EQ(table.size(), 16u) << "a header line and the rows";

    const std::vector<std::string> csvHeader = CsvCells(csv[0]);
    EXPECT_EQ(TableCells(table[0]), csvHeader) << "the table and the CSV name the same columns";
    for (size_t i = 0; i < jsonl.size(); ++i) {
        const Json row = Json::parse(jsonl[i]);
        std::vector<std::string> keys;
        std::vector<std::string> values;
        // The items come in the order they stood in the line, so comparing the keys with the
        // header checks the order of columns as well as their names.
        for (const auto& [key, value] : row.items()) {
            keys.push_back(key);
            values.push_back(JsonCell(value));
        }
        EXPECT_EQ(keys, csvHeader) << "row " << i << ": a JSON line has the CSV's columns, in order";
        // The CSV and the table start with a header, so JSON line i matches their line i + 1.
        EXPECT_EQ(CsvCells(csv[i + 1]), values) << "row " << i << " of the CSV";
        EXPECT_EQ(TableCells(table[i + 1]), values) << "row " << i << " of the table";
    }
}

TEST_F(ProjectCommandTest, TableColumnsLineUpUnderTheirHeaders) {
    WriteDatabase(HandfulOfPlanets());
    // Without options the command prints the table, one row for each of the five records.
    const std::vector<std::string> lines = Project({}).Lines();
    ASSERT_GE(lines.size(), 2u);
    // Numbers end where their header ends.
    const size_t incomeEnd = lines[0].find("TotalIncome") + std::string("TotalIncome").size();
    for (size_t i = 1; i < lines.size(); ++i) {
        ASSERT_GE(lines[i].size(), incomeEnd);
        EXPECT_NE(lines[i][incomeEnd - 1], ' ') << "row " << i << ": TotalIncome ends under its header";
        EXPECT_EQ(lines[i][incomeEnd], ' ') << "row " << i;
    }
}

// The first half checks that `--owner` filters records before they are projected into rows, the
// second that `--sort` orders by a column's value.
TEST_F(ProjectCommandTest, OwnerKeepsOnlyThatRacesPlanetsAndSortOrdersTheRows) {
    WriteDatabase(HandfulOfPlanets());
    const std::vector<std::string> owned =
        Project({"--format", "csv", "--owner", "2", "--turns", "2"}).Lines();
    ASSERT_EQ(owned.size(), 3u) << "the header and the Lizards' one planet for two turns";
    // Cell 1 is the planet number, cell 0 being the turn. Planet 2 is the only one in the database
    // with this owner, so both of its rows show 2.
    EXPECT_EQ(CsvCells(owned[1])[1], "2");
    EXPECT_EQ(CsvCells(owned[2])[1], "2");

    const std::vector<std::string> sorted = Project({"--format", "csv", "--sort", "totalincome"}).Lines();
    ASSERT_EQ(sorted.size(), 6u);
    // A fixed position, confirmed against the header on the next line. If a column is added before
    // this one, that check fails first and the sort is not judged by the wrong figures.
    const size_t column = 11;
    ASSERT_EQ(CsvCells(sorted[0])[column], "TotalIncome");
    for (size_t i = 2; i < sorted.size(); ++i) {
        EXPECT_LE(std::stoi(CsvCells(sorted[i - 1])[column]), std::stoi(CsvCells(sorted[i])[column]))
            << "rows in ascending order of the column named, whatever its letter case";
    }
}

// Compares the advice columns of `project` with the answers of `advise` for the same planets. Both
// runs get the same number of turns, so that they advise on the same question.
TEST_F(ProjectCommandTest, AdviceOfTheProjectionIsTheAdvisorsForThePlanet) {
    const PlanetTable planets = HandfulOfPlanets();
    WriteDatabase(planets);
    const std::vector<Json> rows = JsonLines(Project({"--format", "jsonl", "--advise", "--turns", "2"}));
    ASSERT_EQ(rows.size(), 10u);
    std::string inputs;
    for (const PlanetRecord& r : planets) {
        inputs += EconomicsInput(r).dump() + "\n";
    }
    const CalcResult advised = RunCalc({"advise", "--turns", "2"}, inputs);
    ASSERT_EQ(advised.ExitStatus, 0) << advised.Stderr;
    const std::vector<Json> advice = JsonLines(advised);
    ASSERT_EQ(advice.size(), planets.size());
    for (size_t i = 0; i < planets.size(); ++i) {
        // The rows stand grouped by planet, two turns each, so planet i has rows 2i and 2i + 1;
        // planet 3, for example, has 6 and 7. Advice belongs to the planet and not to the turn, so
        // both rows must repeat it. Walking the advisor's own keys covers each field it answers
        // with.
        for (const auto& [key, value] : advice[i].items()) {
            EXPECT_EQ(rows[2 * i][key], value) << "planet " << i << ": " << key << " of its first row";
            EXPECT_EQ(rows[2 * i + 1][key], value) << "planet " << i << ": " << key << " of its second row";
        }
    }
}

// 1,000,000 colonists at 50 degrees with nothing built: the change is 10 - 1 - 0.8 * tax, which is 0.2 at
// 11 % and -0.6 at 12 %.
TEST(AdviseCommandTest, TheAdvisedRateIsTheLastOneWhoseChangeIsNotNegative) {
    // Left without braces so that the same planet can be sent as it is or with a tax rate added.
    // Fields not named take the command's defaults, which here means no natives.
    const std::string planet =
        R"("ColonistPopulation": 1000000, "Temperature": 50, "Mines": 0, "Factories": 0)";
    const CalcResult advised = RunCalc({"advise"}, "{" + planet + "}\n");
    ASSERT_EQ(advised.ExitStatus, 0) << advised.Stderr;
    const Json advice = Json::parse(advised.Stdout);
    ASSERT_EQ(advice["AdvisedColonistTax"], 11);
    EXPECT_TRUE(advice["AdvisedNativeTax"].is_null()) << "a planet without natives has no native rate";

    // Both rates go through one run, and the answers come in the order of the objects: 11 percent
    // first, then 12.
    const CalcResult atRates = RunCalc({"economics"}, "{" + planet +
                                                          R"(, "ColonistTax": 11})"
                                                          "\n{" +
                                                          planet +
                                                          R"(, "ColonistTax": 12})"
                                                          "\n");
    ASSERT_EQ(atRates.ExitStatus, 0) << atRates.Stderr;
    const std::vector<std::string> lines = atRates.Lines();
    ASSERT_EQ(lines.size(), 2u);
    const Json at = Json::parse(lines[0])["state"];
    const Json above = Json::parse(lines[1])["state"];
    // The two bounds hold whether the change is given as a fraction or rounded: 0.2 or 0 is not
    // negative, and -0.6 or -1 is.
    EXPECT_GE(at["ColonistHappinessChange"], 0) << "the advised rate keeps the colonists' happiness";
    EXPECT_LT(above["ColonistHappinessChange"], 0) << "one percent more lowers it";
    // The advised incomes must be the ones the simulator gives at the advised rate, which ties the
    // advice to the figures a player would then see.
    EXPECT_EQ(advice["AdvisedColonistIncome"], at["ColonistIncome"]);
    EXPECT_EQ(advice["AdvisedTotalIncome"], at["TotalIncome"]);
}

// A command line that must be refused. A bare PDATA1.DAT or PLANET.NM in `Options` stands for the
// file in the test's scratch directory, whose path is not known when the cases are listed.
struct ProjectErrorCase {
    std::string Name;
    std::vector<std::string> Options;
    int Status;
    std::string Message; // a part of the one line on standard error
};

void PrintTo(const ProjectErrorCase& c, std::ostream* out) {
    *out << c.Name;
}

class ProjectErrorTest : public testing::TestWithParam<ProjectErrorCase> {};

// Writes a good database and names file for every case, so that the refusal comes from the one
// thing the case gets wrong.
TEST_P(ProjectErrorTest, RefusesWithOneLineAndItsStatus) {
    const ProjectErrorCase& c = GetParam();
    ScratchDir dir;
    WriteFile(dir.Path() / "PDATA1.DAT", DatabaseBytes(HandfulOfPlanets()));
    WriteFile(dir.Path() / "PLANET.NM", NamesBytes());
    std::vector<std::string> args = {"project"};
    for (const std::string& option : c.Options) {
        std::string arg = option;
        // Only an argument equal to the bare name is replaced. A path such as
        // /nonexistent/PDATA1.DAT merely ends in it and is passed on unchanged, which the case of
        // the missing database relies on.
        for (const char* file : {"PDATA1.DAT", "PLANET.NM"}) {
            if (arg == file) {
                arg = dir / file;
            }
        }
        args.push_back(arg);
    }
    const CalcResult result = RunCalc(args);
    EXPECT_EQ(result.ExitStatus, c.Status) << result.Stderr;
    EXPECT_EQ(result.Stdout, "") << "nothing is written when the command is refused";
    EXPECT_NE(result.Stderr.find(c.Message), std::string::npos) << result.Stderr;
    // When there is no line break at all, `find` gives `npos` and the whole text counts as the
    // first line. A line break echoed raw from an argument would cut the message here and fail the
    // next check.
    const std::string firstLine = result.Stderr.substr(0, result.Stderr.find('\n'));
    EXPECT_NE(firstLine.find(c.Message), std::string::npos)
        << "the reason stands on one line: " << result.Stderr;
    EXPECT_EQ(result.Stderr.find('\x1b'), std::string::npos) << "no terminal sequence reaches the terminal";
}

// Files that cannot be opened end with status 1, bad or absent options with status 2. The range
// cases lie one beyond an end, such as 0 and 101 for turns from 1 to 100. Cases with a line break
// or an escape character expect the \xHH form, with the backslash doubled in the literal.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectErrorTest,
    testing::Values(ProjectErrorCase{"MissingDatabase",
                                     {"/nonexistent/PDATA1.DAT", "--names", "PLANET.NM"},
                                     1,
                                     "/nonexistent/PDATA1.DAT"},
                    ProjectErrorCase{"NamesFileWithALineBreakInItsName",
                                     {"PDATA1.DAT", "--names", "/nonexistent/PLA\nNET.NM"},
                                     1,
                                     "/nonexistent/PLA\\x0ANET.NM"},
                    ProjectErrorCase{"TurnsBelowRange",
                                     {"PDATA1.DAT", "--names", "PLANET.NM", "--turns", "0"},
                                     2,
                                     "--turns: Value 0 not in range 1 to 100"},
                    ProjectErrorCase{"TurnsAboveRange",
                                     {"PDATA1.DAT", "--names", "PLANET.NM", "--turns", "101"},
                                     2,
                                     "--turns: Value 101 not in range 1 to 100"},
                    ProjectErrorCase{"DeathRateAboveRange",
                                     {"PDATA1.DAT", "--names", "PLANET.NM", "--death-rate", "101"},
                                     2,
                                     "--death-rate: Value 101 not in range 0 to 100"},
                    ProjectErrorCase{"HissEffectBelowRange",
                                     {"PDATA1.DAT", "--names", "PLANET.NM", "--hiss-effect", "0"},
                                     2,
                                     "--hiss-effect: Value 0 not in range 1 to 10"},
                    ProjectErrorCase{"OwnerAboveRange",
                                     {"PDATA1.DAT", "--names", "PLANET.NM", "--owner", "12"},
                                     2,
                                     "--owner: Value 12 not in range 0 to 11"},
                    ProjectErrorCase{"OnOffWord",
                                     {"PDATA1.DAT", "--names", "PLANET.NM", "--eat-supplies", "yes"},
                                     2,
                                     "--eat-supplies: yes not in {on,off}"},
                    ProjectErrorCase{"FormatWithATerminalSequence",
                                     {"PDATA1.DAT", "--names", "PLANET.NM", "--format", "x\x1b[2Jy"},
                                     2,
                                     "--format: x\\x1B[2Jy not in {table,csv,jsonl}"},
                    ProjectErrorCase{"UnknownSortColumn",
                                     {"PDATA1.DAT", "--names", "PLANET.NM", "--sort", "Wealth\n"},
                                     2,
                                     "--sort: no column Wealth\\x0A; the columns are Turn PlanetNumber"},
                    ProjectErrorCase{"AdvisedColumnWithoutAdvise",
                                     {"PDATA1.DAT", "--names", "PLANET.NM", "--sort", "AdvisedColonistTax"},
                                     2,
                                     "--sort: no column AdvisedColonistTax"},
                    ProjectErrorCase{
                        "SortOfJsonLines",
                        {"PDATA1.DAT", "--names", "PLANET.NM", "--format", "jsonl", "--sort", "Turn"},
                        2,
                        "--sort orders a table or CSV"},
                    ProjectErrorCase{"NamesMissing", {"PDATA1.DAT"}, 2, "--names"}),
    [](const testing::TestParamInfo<ProjectErrorCase>& info) { return info.param.Name; });

} // namespace
} // namespace sky::cli_test
