// PATHS.LST: the exact line it holds, the forms it is read from, and the damaged files it must survive.
#include "shell/core/paths_list.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace sky {
namespace {

namespace fs = std::filesystem;

// Exercises saving and loading of the settings file with real files on disk. The fixture gives a
// test a fresh directory under the system's temporary directory and points state_.StartDir at it,
// so ReadPathsList and WritePathsList work on the PATHS.LST in there. A test either sets the two
// directories and writes, or plants bytes or an obstacle under that name and reads, then checks
// the returned Status and the fields. The content table runs one test body over many file
// contents, through a fixture derived from this one.
class PathsListTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("skyvellum-paths-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Seed and test name can be the same in the next run, so whatever an aborted run left is
        // removed first.
        fs::remove_all(dir_);
        // In the content table the test name holds a slash, as in ReadsOrReportsTheFile/OneItem,
        // so the path is two levels deep and create_directory would fail for want of the parent.
        fs::create_directories(dir_);
        state_.StartDir = dir_.string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void WriteFile(const std::string& name, const std::string& bytes) {
        // Binary mode keeps \r\n and control bytes as given. The temporary stream closes at the
        // end of the statement, so the bytes are in the file before the code under test opens it.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    SharedState state_;
};

TEST_F(PathsListTest, WritesExactlyOneQuotedLineAndReadsItBack) {
    state_.PlanetsDir = "C:\\PLANETS";
    state_.GameDir = "C:\\GAME1";
    ASSERT_TRUE(WritePathsList(state_));
    EXPECT_EQ(ReadFile("PATHS.LST"), "\"C:\\PLANETS\",\"C:\\GAME1\"\r\n");

    SharedState next;
    next.StartDir = dir_.string();
    ASSERT_TRUE(ReadPathsList(next));
    EXPECT_EQ(next.PlanetsDir, "C:\\PLANETS");
    EXPECT_EQ(next.GameDir, "C:\\GAME1");
    EXPECT_FALSE(fs::exists(dir_ / "PATHS.LST.new")) << "the temporary file must not stay behind";
}

TEST_F(PathsListTest, MissingFileIsNoErrorAndLeavesBothEmpty) {
    // The stale value shows that reading clears the field even when there is no file to read.
    state_.PlanetsDir = "old";
    Status status = ReadPathsList(state_);
    EXPECT_TRUE(status.Ok);
    EXPECT_TRUE(state_.PlanetsDir.empty());
    EXPECT_TRUE(state_.GameDir.empty());
}

TEST_F(PathsListTest, FileInOtherLetterCaseIsNotRead) {
    WriteFile("paths.lst", "\"/a\",\"/b\"\r\n");
    EXPECT_TRUE(ReadPathsList(state_).Ok);
    EXPECT_TRUE(state_.PlanetsDir.empty()) << "only a file named exactly PATHS.LST is the settings file";
}

struct ContentCase {
    const char* Name;
    // A std::string rather than a const char*, so that the content can hold a NUL byte.
    std::string Bytes;
    bool Ok;
    const char* Planets;
    const char* Game;
};

void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.Name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in testing::Test a second
// time, beside the one from PathsListTest.
class PathsListContentTest : public PathsListTest, public testing::WithParamInterface<ContentCase> {};

TEST_P(PathsListContentTest, ReadsOrReportsTheFile) {
    const auto& c = GetParam();
    WriteFile("PATHS.LST", c.Bytes);
    Status status = ReadPathsList(state_);
    EXPECT_EQ(status.Ok, c.Ok) << c.Name;
    // Failing cases expect both fields empty, so a good first item is not kept alone: OneItem
    // holds a well-formed /games/planets and PlanetsDir must still be empty.
    EXPECT_EQ(state_.PlanetsDir, c.Planets) << c.Name;
    EXPECT_EQ(state_.GameDir, c.Game) << c.Name;
    if (!c.Ok) {
        EXPECT_NE(status.Message.find((dir_ / "PATHS.LST").string()), std::string::npos)
            << "the message must name the file: " << status.Message;
    }
}

// The NUL case passes its length, 13, because a plain literal would end at the NUL after "/p. The
// names become part of the test names, and so of the directory path, and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathsListContentTest,
    testing::Values(
        ContentCase{"OneLineQuoted", "\"/games/planets\",\"/games/game1\"\r\n", true, "/games/planets",
                    "/games/game1"},
        ContentCase{"UnquotedOnTwoLines", "/games/planets\r\n/games/game1\r\n", true, "/games/planets",
                    "/games/game1"},
        ContentCase{"UnixLineEnd", "\"/p\",\"/g\"\n", true, "/p", "/g"},
        ContentCase{"NoLineEnd", "\"/p\",\"/g\"", true, "/p", "/g"},
        ContentCase{"CommaInsideQuotes", "\"/p,q\",\"/g\"\r\n", true, "/p,q", "/g"},
        ContentCase{"Empty", "", false, "", ""},
        ContentCase{"OneItem", "\"/games/planets\"\r\n", false, "", ""},
        ContentCase{"BlanksOnly", "   \r\n  ", false, "", ""},
        ContentCase{"BinaryJunk", "\x01\x02\xff\xfe,\x7f", false, "", ""},
        ContentCase{"UnclosedQuote", "\"/p", false, "", ""},
        ContentCase{"SecondItemLostItsClosingQuote", "\"/games/planets\",\"/games/Game1\r\n", false, "", ""},
        ContentCase{"FirstItemRunsOverTheLineEnd", "\"/p\r\n\"/g\",\"/h\"\r\n", false, "", ""},
        ContentCase{"ControlByteInAnUnquotedItem", "/p\x1b[2K\r\n/g\r\n", false, "", ""},
        ContentCase{"NulInAQuotedItem", std::string("\"/p\0q\",\"/g\"\r\n", 13), false, "", ""},
        ContentCase{"ByteOrderMarkBeforeTheLine", "\xEF\xBB\xBF\"/p\",\"/g\"\r\n", true, "/p", "/g"},
        ContentCase{"ByteOrderMarkBeforeUnquotedItems", "\xEF\xBB\xBF/p\r\n/g\r\n", true, "/p", "/g"},
        ContentCase{"EightBitNamesKeptByteForByte", "\"/plan\xE8tes\",\"/jeu\xA0\xFF\"\r\n", true,
                    "/plan\xE8tes", "/jeu\xA0\xFF"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PathsListTest, VeryLongLinesAreReadWhole) {
    std::string longDir(3000, 'D');
    // The file is 3010 bytes long: the 3001 characters of the first item plus quotes, comma,
    // second item and line end.
    WriteFile("PATHS.LST", "\"/" + longDir + "\",\"/g\"\r\n");
    ASSERT_TRUE(ReadPathsList(state_));
    EXPECT_EQ(state_.PlanetsDir, "/" + longDir);
}

TEST_F(PathsListTest, OversizedFileIsRefusedWithAMessage) {
    WriteFile("PATHS.LST", std::string(200000, 'x'));
    Status status = ReadPathsList(state_);
    EXPECT_FALSE(status.Ok);
    EXPECT_TRUE(state_.PlanetsDir.empty());
}

TEST_F(PathsListTest, DirectoryInPlaceOfTheFileIsReported) {
    fs::create_directory(dir_ / "PATHS.LST");
    Status status = ReadPathsList(state_);
    EXPECT_FALSE(status.Ok);
    // The search heeds letter case, so the capital D of this test's own directory name in the path
    // cannot satisfy it.
    EXPECT_NE(status.Message.find("directory"), std::string::npos) << status.Message;
}

TEST_F(PathsListTest, PipeInPlaceOfTheFileIsReportedWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo((dir_ / "PATHS.LST").c_str(), 0644), 0);
    // Opening a pipe for reading waits for a writer unless told not to: the start-up would hang here.
    Status status = ReadPathsList(state_);
    EXPECT_FALSE(status.Ok);
    EXPECT_NE(status.Message.find((dir_ / "PATHS.LST").string() + " cannot be read: it is a pipe"),
              std::string::npos)
        << status.Message;
    EXPECT_TRUE(state_.PlanetsDir.empty());
}

TEST_F(PathsListTest, DeviceInPlaceOfTheFileIsReported) {
    // The link leads to a device that never reaches an end of file, so reading until the end would
    // not finish.
    fs::create_symlink("/dev/zero", dir_ / "PATHS.LST");
    Status status = ReadPathsList(state_);
    EXPECT_FALSE(status.Ok) << "endless zeros are no settings file";
    EXPECT_NE(status.Message.find("it is a device or socket, not a file"), std::string::npos)
        << status.Message;
}

TEST_F(PathsListTest, WriteIntoAStartDirectoryThatIsAFileFails) {
    // A path below a regular file cannot be created, whatever rights the user has, so this also
    // fails for root.
    WriteFile("plain", "x");
    state_.StartDir = (dir_ / "plain").string();
    state_.PlanetsDir = "/p";
    state_.GameDir = "/g";
    EXPECT_FALSE(WritePathsList(state_).Ok);
}

TEST(PathsListPathTest, RootStartDirectoryGetsNoDoubledSeparator) {
    // The root already ends in a separator; adding another would give //PATHS.LST.
    EXPECT_EQ(PathsListPath("/"), "/PATHS.LST");
}

} // namespace
} // namespace sky
