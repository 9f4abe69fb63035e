// The damaged inputs skyvellum-calc must survive: numbers beyond what JSON reading can hold on standard
// input, and planetary database and names files that are empty, cut short, of a bad count, missing, or a
// directory. Each ends in a message on standard error that names the input or the file, an exit status
// scripts can tell apart, and no half-written output; nothing ever aborts the program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/tests/run_calc.h"

namespace {

namespace fs = std::filesystem;
using sky::cli_test::CalcResult;
using sky::cli_test::RunCalc;
using sky::cli_test::ScratchDir;

// One damaged stream. LinesAnswered counts the good objects ahead of the bad one, and Message is
// the part of standard error that must be found.
struct StreamCase {
    const char* Name;
    const char* Subcommand;
    const char* Input;
    size_t LinesAnswered;
    const char* Message;
};

// Needs no set-up of its own; it only ties the cases to the test body.
class BadStreamInputTest : public testing::TestWithParam<StreamCase> {};

// Feeds the text to the subcommand on standard input and checks the status, the lines answered and
// the message together, since a crash or an early stop could still get one of them right.
TEST_P(BadStreamInputTest, EndsWithAMessageAndStatusTwoInsteadOfAborting) {
    const StreamCase& c = GetParam();
    const CalcResult result = RunCalc({c.Subcommand}, c.Input);
    EXPECT_EQ(result.ExitStatus, 2) << "a number JSON reading cannot hold is an input error, not a crash";
    EXPECT_EQ(result.Lines().size(), c.LinesAnswered) << "the objects before the bad one are answered";
    EXPECT_NE(result.Stderr.find(c.Message), std::string::npos)
        << "the message must say which input is at fault: " << result.Stderr;
}

// The messages end in a space on purpose. RunStream writes "input 2 " when the text cannot be read
// as JSON and "input 2: " when it refuses a single object, so the space shows that the stream was
// ended. In the economics case the first object is good and gets its line, and the second stops
// the run, hence 1 line and "input 2 ".
INSTANTIATE_TEST_SUITE_P(Cases, BadStreamInputTest,
                         testing::Values(StreamCase{"FightersCargoBeyondADouble", "fighters",
                                                    R"({"Cargo": 1e400})", 0, "input 1 "},
                                         StreamCase{"PopulationTemperatureBeyondADouble", "population",
                                                    R"({"Temperature": -5e999})", 0, "input 1 "},
                                         StreamCase{"EconomicsMinesBeyondADouble", "economics",
                                                    "{\"Mines\": 10}\n{\"Mines\": 184e51616}", 1, "input 2 "},
                                         StreamCase{"DefenceRaceBeyondADouble", "defence",
                                                    R"({"DefendingRace": 1.4e43634017})", 0, "input 1 "},
                                         StreamCase{"MineHitLightYearsBeyondADouble", "minehit",
                                                    R"({"LYTravelled": 1E+400})", 0, "input 1 "}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A planetary database of `count` records, of which `records` are present, each 85 bytes of planet 1.
std::string Database(int16_t count, int records) {
    std::string bytes;
    // The count goes in low byte first. Through uint16_t a negative count splits into its two
    // bytes as well: 3 gives 03 00 and -2 gives FE FF.
    bytes += static_cast<char>(static_cast<uint16_t>(count) & 0xff);
    bytes += static_cast<char>(static_cast<uint16_t>(count) >> 8);
    // The loop follows `records`, not `count`, so a case can make a file whose count and length
    // disagree.
    for (int i = 0; i < records; ++i) {
        std::string record(85, '\0');
        record[2] = 1; // planet number 1
        bytes += record;
    }
    return bytes;
}

// Makes names of exactly 20 bytes each, filled with spaces and with nothing between them, so 500
// names are 10,000 bytes. The longest, "Planet 500", has 10 characters, so resize only ever adds.
std::string Names(int count) {
    std::string bytes;
    for (int n = 1; n <= count; ++n) {
        std::string name = "Planet " + std::to_string(n);
        name.resize(20, ' ');
        bytes += name;
    }
    return bytes;
}

// What stands at a path before the program runs; with Missing, Make creates nothing there.
enum class Place { File, Directory, Missing };

// One pair of files with one of the two at fault. DatabaseAtFault tells which path the message
// must name, and Reason is a part of the message's explanation. The bytes are std::string because
// the databases contain zero bytes, at which a C string would end.
struct FileCase {
    const char* Name;
    Place DatabasePlace;
    std::string DatabaseBytes;
    Place NamesPlace;
    std::string NamesBytes;
    const char* NamesStoredAs; // the name the names file has on disk; the command is given PLANET.NM
    bool DatabaseAtFault;
    const char* Reason;
};

// The cases differ only in their data, so the fixture stays empty and each test makes its own
// scratch directory.
class BadPlanetFilesTest : public testing::TestWithParam<FileCase> {};

void Make(const fs::path& path, Place place, const std::string& bytes) {
    if (place == Place::Directory) {
        fs::create_directory(path);
    } else if (place == Place::File) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the program opens it. Binary mode keeps the bytes as they are given.
        std::ofstream(path, std::ios::binary) << bytes;
    }
}

TEST_P(BadPlanetFilesTest, ExitsWithStatusOneAndAMessageNamingTheFile) {
    const FileCase& c = GetParam();
    ScratchDir dir;
    Make(dir.Path() / "PDATA1.DAT", c.DatabasePlace, c.DatabaseBytes);
    // The file may be stored under another name than the one the command asks for. With
    // "planet.nm" on disk, a file system that minds letter case has no PLANET.NM, and the program
    // must say so rather than take the other file.
    Make(dir.Path() / c.NamesStoredAs, c.NamesPlace, c.NamesBytes);
    const CalcResult result = RunCalc({"planets", dir / "PDATA1.DAT", "--names", dir / "PLANET.NM"});
    EXPECT_EQ(result.ExitStatus, 1) << "a file that cannot be read is a file error";
    EXPECT_EQ(result.Stdout, "") << "nothing is listed from a file that was refused";
    // The check joins the path to the words after it, so a message that blames the wrong file does
    // not pass.
    const std::string named = c.DatabaseAtFault ? dir / "PDATA1.DAT" : dir / "PLANET.NM";
    EXPECT_NE(result.Stderr.find(named + " cannot be"), std::string::npos)
        << "the message must name the file at fault: " << result.Stderr;
    EXPECT_NE(result.Stderr.find(c.Reason), std::string::npos)
        << "the message must say what is wrong: " << result.Stderr;
}

// Each case damages one file and leaves the other good, so the reason can only come from the
// damaged one. TruncatedDatabase holds 2 bytes of count, two records of 85 and the 7 letters of
// "partial", 179 bytes in all, while a count of 3 needs 2 + 3 * 85 = 257. NamesOneShort holds 499
// * 20 = 9980 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPlanetFilesTest,
    testing::Values(FileCase{"EmptyDatabase", Place::File, "", Place::File, Names(500), "PLANET.NM", true,
                             "too few for the record count"},
                    FileCase{"OneByteDatabase", Place::File, "\x01", Place::File, Names(500), "PLANET.NM",
                             true, "too few for the record count"},
                    FileCase{"TruncatedDatabase", Place::File, Database(3, 2) + "partial", Place::File,
                             Names(500), "PLANET.NM", true, "its record count of 3 needs 257 bytes"},
                    FileCase{"ZeroCount", Place::File, Database(0, 1), Place::File, Names(500), "PLANET.NM",
                             true, "its record count is 0"},
                    FileCase{"NegativeCount", Place::File, Database(-2, 1), Place::File, Names(500),
                             "PLANET.NM", true, "its record count is -2"},
                    FileCase{"DirectoryInsteadOfDatabase", Place::Directory, "", Place::File, Names(500),
                             "PLANET.NM", true, "it is a directory"},
                    FileCase{"MissingNames", Place::File, Database(1, 1), Place::Missing, "", "PLANET.NM",
                             false, "there is no such file"},
                    FileCase{"EmptyNames", Place::File, Database(1, 1), Place::File, "", "PLANET.NM", false,
                             "it holds 0 bytes"},
                    FileCase{"NamesOneShort", Place::File, Database(1, 1), Place::File, Names(499),
                             "PLANET.NM", false, "it holds 9980 bytes"},
                    FileCase{"NamesInOtherLetterCase", Place::File, Database(1, 1), Place::File, Names(500),
                             "planet.nm", false, "there is no such file"},
                    FileCase{"DirectoryInsteadOfNames", Place::File, Database(1, 1), Place::Directory, "",
                             "PLANET.NM", false, "it is a directory"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A file that exists but may not be read: the message says why, not only that it cannot be opened. The
// tests may run as root, whom permissions do not stop; then the program runs as the user nobody.
TEST(UnreadablePlanetFilesTest, SayWhyTheyCannotBeOpened) {
    ScratchDir dir;
    // Another user may have to reach the files inside, so the directory is opened to all; the
    // refusal then comes from the database's own permissions.
    fs::permissions(dir.Path(), fs::perms::all);
    std::ofstream(dir.Path() / "PDATA1.DAT", std::ios::binary) << Database(1, 1);
    std::ofstream(dir.Path() / "PLANET.NM", std::ios::binary) << Names(500);
    // The permissions are taken away only after the file is written. PLANET.NM stays readable, so
    // the database alone can be the cause.
    fs::permissions(dir.Path() / "PDATA1.DAT", fs::perms::none);
    std::string asUser;
    if (::geteuid() == 0) {
        // The shell's `command -v` succeeds only if setpriv is found; without it the test is
        // skipped, since root would read the file anyway.
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0) {
            GTEST_SKIP() << "running as root without setpriv, no file can be kept from the program";
        }
        asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    // The command line is put together here because the user switch has to stand in front of the
    // program. The redirections belong to the shell, which still runs as the test's own user, so
    // the stderr file can be written and read back.
    const std::string command = asUser + sky::cli_test::ShellQuoted(SKYVELLUM_CALC) + " planets " +
                                sky::cli_test::ShellQuoted(dir / "PDATA1.DAT") + " --names " +
                                sky::cli_test::ShellQuoted(dir / "PLANET.NM") + " >/dev/null 2>" +
                                sky::cli_test::ShellQuoted(dir / "stderr");
    const int status = std::system(command.c_str());
    const std::string stderrText = sky::cli_test::ReadWholeFile(dir.Path() / "stderr");
    // std::system gives a wait status, not the exit status itself. Anything but a normal exit
    // becomes -1, which cannot pass for the expected 1.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << stderrText;
    EXPECT_NE(stderrText.find(dir / "PDATA1.DAT" + " cannot be opened for reading: Permission denied"),
              std::string::npos)
        << "the message must name the file and the reason: " << stderrText;
}

} // namespace
