// skyvellum-calc under hostile or unlucky input: nesting deep enough to break a recursive reader, keys
// given twice, keys holding control characters and escape sequences, numbers beyond 64 bits, an output
// that the system does not take, a standard input that is closed or a directory, and a locale whose
// separators are 8-bit bytes. Each ends in a one-line message and a status a script can tell apart; none
// crashes, and none passes for success.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/tests/run_calc.h"

namespace {

namespace fs = std::filesystem;
using sky::cli_test::CalcResult;
using sky::cli_test::ReadWholeFile;
using sky::cli_test::RunCalc;
using sky::cli_test::ScratchDir;
using sky::cli_test::ShellQuoted;

std::string Repeated(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// Whether every byte of a message is printable ASCII or a line end: nothing a terminal would act on (a
// lone 0x9B starts a control sequence on some terminals, as ESC [ does on all).
bool OnlyPrintable(const std::string& text) {
    for (unsigned char c : text) {
        if ((c < 0x20 && c != '\n') || c >= 0x7F) {
            return false;
        }
    }
    return true;
}

// An object of `count` fields f0, f1, ..., and then `again` once more when it is not empty: enough fields
// that the reader no longer looks them up one by one.
std::string ManyFields(int count, const std::string& again) {
    std::string out = "{";
    for (int i = count - 1; i >= 0; --i) {
        out += "\"f" + std::to_string(i) + "\":1,";
    }
    if (!again.empty()) {
        out += "\"" + again + "\":2,";
    }
    out.back() = '}';
    return out;
}

struct HostileCase {
    const char* Name;
    const char* Subcommand;
    std::string Input; // placed between two good objects
    const char* Message;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.Name;
}

class HostileStreamTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileStreamTest, RefusesTheObjectInOneLineAndAnswersTheOthers) {
    const HostileCase& c = GetParam();
    const CalcResult run = RunCalc({c.Subcommand}, "{}\n" + c.Input + "\n{}\n");
    EXPECT_EQ(run.ExitStatus, 2) << "a refused object is an input error, never a crash: " << run.Stderr;
    EXPECT_EQ(run.Lines().size(), 2u) << "the objects before and after the hostile one are answered";
    EXPECT_NE(run.Stderr.find(std::string("input 2: ") + c.Message), std::string::npos)
        << "the message must say what is wrong: " << run.Stderr.substr(0, 400);
    EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1)
        << "one refused object is one line of message: " << run.Stderr.substr(0, 400);
    EXPECT_TRUE(OnlyPrintable(run.Stderr)) << "no control character of the input reaches the terminal";
    EXPECT_LT(run.Stderr.size(), 400u) << "a message never repeats a whole hostile value";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileStreamTest,
    testing::Values(
        HostileCase{"HundredThousandNestedArrays", "fighters",
                    "{\"Cargo\":" + Repeated("[", 100000) + Repeated("]", 100000) + "}",
                    "the object nests arrays or objects more than 8 levels deep"},
        HostileCase{"EightyThousandNestedObjectsInEconomics", "economics",
                    "{\"Mines\":" + Repeated("{\"a\":", 80000) + "1" + Repeated("}", 80000) + "}",
                    "the object nests arrays or objects more than 8 levels deep"},
        HostileCase{"EightyThousandNestedObjectsInDefence", "defence",
                    "{\"GroundAttackValues\":" + Repeated("{\"a\":", 80000) + "1" + Repeated("}", 80000) +
                        "}",
                    "the object nests arrays or objects more than 8 levels deep"},
        HostileCase{"NineLevelsInAFactorTable", "defence",
                    "{\"GroundDefenceValues\":" + Repeated("[", 8) + Repeated("]", 8) + "}",
                    "the object nests arrays or objects more than 8 levels deep"},
        HostileCase{
            "EightLevelsReachTheFieldCheck", "defence",
            "{\"GroundDefenceValues\":" + Repeated("[", 7) + Repeated("]", 7) + "}",
            "field GroundDefenceValues must be an array of 12 whole numbers in 0..100, not an array of 1"},
        HostileCase{"InvalidValueHiddenByALaterOne", "fighters", R"({"Cargo":"x","Cargo":5})",
                    "the object gives the field \"Cargo\" more than once"},
        HostileCase{"DuplicateOfAnEarlyFieldAfterManyOthers", "population", ManyFields(40, "f3"),
                    "the object gives the field \"f3\" more than once"},
        HostileCase{"DuplicateOfTheLastOfManyFields", "population", ManyFields(40, "f39"),
                    "the object gives the field \"f39\" more than once"},
        HostileCase{"UnknownKeysNamedInByteOrder", "population", ManyFields(40, ""), "unknown field \"f0\""},
        HostileCase{"DuplicateInsideAnArray", "defence", R"({"GroundAttackValues":[{"a":1,"a":2}]})",
                    "the object gives the field \"a\" more than once"},
        HostileCase{"LineEndInAKey", "fighters", R"({"Te\nmp":1})", "unknown field \"Te\\nmp\""},
        HostileCase{"EscapeSequenceInAKey", "minehit", R"({"\u001b[2K\rall inputs fine":1})",
                    "unknown field \"\\u001b[2K\\rall inputs fine\""},
        HostileCase{"EightBitControlInAKey", "fighters",
                    "{\"\xc2\x9b"
                    "31mred\":1}",
                    "unknown field \"\\u009b31mred\""},
        HostileCase{"DeleteInAKey", "population", "{\"Temp\x7f\":1}", "unknown field \"Temp\\u007f\""},
        HostileCase{"VeryLongKey", "population", "{\"" + std::string(5000, 'K') + "\":1}",
                    "unknown field \"KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK\"..."},
        HostileCase{"HugeTextAsAWholeNumber", "fighters", "{\"Cargo\":\"" + std::string(5000, 'x') + "\"}",
                    "field Cargo must be a whole number in 0..999, not the text \"xxxxxxxxxx"},
        HostileCase{"WholeNumberBeyondSixtyFourBits", "economics",
                    R"({"Mines":100000000000000000000000000000})",
                    "field Mines is a whole number beyond 64 bits, outside its range 0..450"},
        HostileCase{
            "NegativeBeyondSixtyFourBits", "defence", R"({"AttackingClans":-100000000000000000000000})",
            "field AttackingClans is a negative whole number beyond 64 bits, outside its range 0..32000"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(HostileStreamTest, TextThatIsNotJsonIsShownWithItsControlBytesEscaped) {
    const CalcResult run = RunCalc({"fighters"}, std::string("{}\n{\"Cargo\": \x9b"
                                                             "31m\x7f}\n"));
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_NE(run.Stderr.find("input 2 is not valid JSON"), std::string::npos) << run.Stderr;
    EXPECT_TRUE(OnlyPrintable(run.Stderr)) << "the reader's own message must not carry the escape byte";
}

TEST(HostileStreamTest, EscapeOfALoneSurrogateIsNoText) {
    const CalcResult run = RunCalc({"fighters"}, "{}\n{\"Ca\\udc00rgo\": 1}\n");
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_NE(run.Stderr.find("input 2 is not valid JSON"), std::string::npos) << run.Stderr;
    EXPECT_TRUE(OnlyPrintable(run.Stderr));
}

// The input is read in chunks of what the stream holds, so objects fall across the chunks' edges at every
// place: the answers must not depend on where.
TEST(HostileStreamTest, AnswersDoNotDependOnHowTheObjectsAreLaidOut) {
    std::string compact;
    std::string spread;
    for (int i = 0; i < 4000; ++i) {
        const std::string cargo = std::to_string(i % 1000);
        compact += "{\"Cargo\":" + cargo + "}\n";
        spread += std::string(static_cast<size_t>(i % 37), ' ') + "{\n  \"Cargo\" :\t" + cargo + "\n}" +
                  (i % 3 == 0 ? " " : "\n");
    }
    const CalcResult byLines = RunCalc({"fighters"}, compact);
    const CalcResult bySpread = RunCalc({"fighters"}, spread);
    ASSERT_EQ(byLines.ExitStatus, 0) << byLines.Stderr;
    ASSERT_EQ(bySpread.ExitStatus, 0) << bySpread.Stderr;
    ASSERT_EQ(byLines.Lines().size(), 4000u);
    EXPECT_EQ(bySpread.Lines(), byLines.Lines()) << "an object spread over lines is answered as on one line";
    EXPECT_EQ(byLines.Lines()[999], RunCalc({"fighters"}, R"({"Cargo":999})").Lines().at(0))
        << "an object deep in a long stream is answered as on its own";
}

// Runs the program with a shell redirection of its own for standard input or output.
struct Redirected {
    std::string Stderr;
    int ExitStatus = -1;
};

Redirected RunRedirected(const std::string& subcommand, const std::string& redirections) {
    ScratchDir scratch;
    const std::string command = ShellQuoted(SKYVELLUM_CALC) + " " + subcommand + " " + redirections + " 2>" +
                                ShellQuoted(scratch / "stderr");
    const int status = std::system(("sh -c " + ShellQuoted(command)).c_str());
    return {ReadWholeFile(scratch.Path() / "stderr"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

struct StreamFault {
    const char* Name;
    const char* Subcommand;
    const char* Input;        // written to a file that becomes standard input, unless the redirection says
    const char* Redirections; // INPUT stands for that file
    const char* Message;
};

void PrintTo(const StreamFault& c, std::ostream* os) {
    *os << c.Name;
}

class StandardStreamFaultTest : public testing::TestWithParam<StreamFault> {};

TEST_P(StandardStreamFaultTest, IsToldNamingTheStreamWithStatusOne) {
    const StreamFault& c = GetParam();
    if (std::string(c.Redirections).find("/dev/full") != std::string::npos && !fs::exists("/dev/full")) {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    ScratchDir dir;
    {
        std::string input;
        // Enough lines that the output cannot all sit in a buffer until the end.
        for (int i = 0; i < 2000; ++i) {
            input += c.Input;
        }
        std::ofstream(dir.Path() / "input", std::ios::binary) << input;
    }
    std::string redirections = c.Redirections;
    if (const size_t at = redirections.find("INPUT"); at != std::string::npos) {
        redirections.replace(at, 5, ShellQuoted(dir / "input"));
    }
    fs::create_directory(dir.Path() / "folder");
    if (const size_t at = redirections.find("FOLDER"); at != std::string::npos) {
        redirections.replace(at, 6, ShellQuoted(dir / "folder"));
    }
    // A database of one planet and its names file, for the planets subcommand.
    std::string database = {1, 0, 0, 0, 1, 0};
    database.resize(2 + 85, '\0');
    std::ofstream(dir.Path() / "PDATA1.DAT", std::ios::binary) << database;
    std::ofstream(dir.Path() / "PLANET.NM", std::ios::binary) << std::string(500 * 20, 'n');
    std::string subcommand = c.Subcommand;
    if (const size_t at = subcommand.find("FILES"); at != std::string::npos) {
        subcommand.replace(at, 5,
                           ShellQuoted(dir / "PDATA1.DAT") + " --names " + ShellQuoted(dir / "PLANET.NM"));
    }
    const Redirected run = RunRedirected(subcommand, redirections);
    EXPECT_EQ(run.ExitStatus, 1) << "output or input that fails is a file error, never success: "
                                 << run.Stderr;
    EXPECT_NE(run.Stderr.find(c.Message), std::string::npos) << run.Stderr;
    EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1) << "told once: " << run.Stderr;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StandardStreamFaultTest,
    testing::Values(StreamFault{"EconomicsOntoAFullDisk", "economics", "{}\n", "<INPUT >/dev/full",
                                "economics: standard output could not be written: No space left on device"},
                    StreamFault{"PlanetsOntoAFullDisk", "planets FILES", "", ">/dev/full",
                                "planets: standard output could not be written: No space left on device"},
                    StreamFault{"HelpOntoAFullDisk", "--help", "", ">/dev/full",
                                "standard output could not be written: No space left on device"},
                    StreamFault{"ClosedStandardOutput", "minehit", "{}\n", "<INPUT >&-",
                                "standard output could not be written: Bad file descriptor"},
                    StreamFault{"ClosedStandardInput", "fighters", "", "<&- >/dev/null",
                                "fighters: standard input is closed"},
                    StreamFault{"DirectoryAsStandardInput", "population", "", "<FOLDER >/dev/null",
                                "population: standard input is a directory, not a file"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A locale of the system's own in an 8-bit character set, made for the test: its separators are single
// bytes that are not UTF-8 on their own (0xA0 is a no-break space in ISO-8859-1, 0x9A in KOI8-U).
struct EightBitLocale {
    const char* Name;
    const char* Source;
    const char* Charmap;
};

void PrintTo(const EightBitLocale& c, std::ostream* os) {
    *os << c.Name;
}

class EightBitLocaleTest : public testing::TestWithParam<EightBitLocale> {};

TEST_P(EightBitLocaleTest, GroupsWithTheSeparatorInUtf8) {
    const EightBitLocale& c = GetParam();
    ScratchDir locales;
    const std::string name = std::string(c.Source) + "." + c.Charmap;
    const std::string make = "localedef -i " + std::string(c.Source) + " -f " + c.Charmap + " " +
                             ShellQuoted(locales / name) + " >/dev/null 2>&1";
    if (std::system("command -v localedef >/dev/null 2>&1") != 0 || std::system(make.c_str()) != 0) {
        GTEST_SKIP() << "this system cannot make the locale " << name;
    }
    ::setenv("LOCPATH", locales.Path().c_str(), 1);
    const CalcResult run = RunCalc({"--locale", name, "economics"}, R"({"ColonistPopulation": 3000000})");
    ::unsetenv("LOCPATH");
    ASSERT_EQ(run.ExitStatus, 0) << "an 8-bit locale must not stop the program: " << run.Stderr;
    const auto out = nlohmann::json::parse(run.Lines().at(0));
    EXPECT_EQ(out["texts"]["txtColonistPopulation"], "3\u00a0000\u00a0000")
        << "the locale's no-break space, as UTF-8";
}

INSTANTIATE_TEST_SUITE_P(Cases, EightBitLocaleTest,
                         testing::Values(EightBitLocale{"EstonianInLatin1", "et_EE", "ISO-8859-1"},
                                         EightBitLocale{"UkrainianInKoi8", "uk_UA", "KOI8-U"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
