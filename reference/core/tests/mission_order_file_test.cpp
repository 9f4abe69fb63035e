// The mission order reference is read byte for byte, and every file that cannot serve as one is refused
// with a message that names it, without hanging on pipes or filling the memory with a huge file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "reference/core/mission_order_file.h"

namespace fs = std::filesystem;
using sky::reference::ReadMissionOrderFile;

namespace {

// Checks ReadMissionOrderFile against real entries on disk: ordinary files, a missing name, a
// directory, a named pipe and an endless device. The fixture gives a test its own directory before
// the body runs and deletes it afterwards, so a test just places its entry there and hands the
// path to the reader. The parameterised suite reuses that fixture to compare bytes in with bytes
// out. The remaining tests look at the outcome, the message and the cut flag.
class MissionOrderFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs of the test program apart, and the test name keeps tests
        // within one run apart.
        dir_ = fs::temp_directory_path() / ("skyvellum_missiono_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left; a path that does not
        // exist is no error here.
        fs::remove_all(dir_);
        // A parameterised test's name holds a slash, as in ReadsTheFileExactlyAsItStands/Empty, so
        // two levels may have to be made. The single-level create_directory would fail there.
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is closed by its destructor on return, so the bytes are in the file before the
    // caller reads it. Binary mode keeps the line ends as given.
    std::string Write(const std::string& bytes) {
        const fs::path path = dir_ / "MISSIONO.TXT";
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path dir_;
};

struct ExactCase {
    const char* Name;
    // A std::string rather than a C string, because a case may contain zero bytes.
    std::string Bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ExactCase& c, std::ostream* os) {
    *os << c.Name;
}

class MissionOrderExactTest : public MissionOrderFileTest, public ::testing::WithParamInterface<ExactCase> {};

TEST_P(MissionOrderExactTest, ReadsTheFileExactlyAsItStands) {
    const std::string path = Write(GetParam().Bytes);
    const auto file = ReadMissionOrderFile(path);
    EXPECT_TRUE(file.Outcome.Ok) << "a readable file must be read, but it gave: " << file.Outcome.Message;
    EXPECT_EQ(file.Text, GetParam().Bytes) << "the text must hold the file's bytes without any change";
    EXPECT_FALSE(file.Cut) << "a small file must never be reported as cut";
}

// BinaryBytes needs its explicit length: without it the string would end at the leading zero byte
// and be empty. The 12 bytes are six control or high bytes, the five of " tail" and the literal's
// closing zero. The lambda turns the case names into test names, so they must be unique and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, MissionOrderExactTest,
    ::testing::Values(ExactCase{"Empty", ""}, ExactCase{"UnixLineEnds", "Exploration\nMine Sweep\n"},
                      ExactCase{"DosLineEnds", "Exploration\r\nMine Sweep\r\n"},
                      ExactCase{"NoFinalLineEnd", "Kill"},
                      ExactCase{"BinaryBytes", std::string("\0\x01\xff\xfe\r\x1a tail", 12)},
                      ExactCase{"Utf8Text", "Hisser \xe2\x80\x94 the Birdmen\n"}),
    [](const ::testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.Name); });

TEST_F(MissionOrderFileTest, MissingFileIsReportedByName) {
    const std::string path = (dir_ / "MISSIONO.TXT").string();
    const auto file = ReadMissionOrderFile(path);
    EXPECT_FALSE(file.Outcome.Ok) << "a missing file must be a failure";
    EXPECT_NE(file.Outcome.Message.find(path), std::string::npos)
        << "the message must name the file it looked for: " << file.Outcome.Message;
    EXPECT_TRUE(file.Text.empty()) << "a failed read leaves no text";
}

TEST_F(MissionOrderFileTest, DirectoryIsRefusedByName) {
    const fs::path path = dir_ / "MISSIONO.TXT";
    // The directory takes the very name of the file, so the path exists and the reader has to look
    // at its type.
    fs::create_directory(path);
    const auto file = ReadMissionOrderFile(path.string());
    EXPECT_FALSE(file.Outcome.Ok) << "a directory is no mission order reference";
    EXPECT_NE(file.Outcome.Message.find("directory"), std::string::npos)
        << "the message must say that the name is a directory: " << file.Outcome.Message;
    EXPECT_NE(file.Outcome.Message.find(path.string()), std::string::npos) << file.Outcome.Message;
}

TEST_F(MissionOrderFileTest, PipeIsRefusedWithoutWaitingForAWriter) {
    const fs::path path = dir_ / "MISSIONO.TXT";
    // An assertion, since without the pipe the path would be missing and the reader's failure
    // would pass for a refusal.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opening a pipe for reading would wait for a writer for ever; the reader must refuse it first.
    const auto file = ReadMissionOrderFile(path.string());
    EXPECT_FALSE(file.Outcome.Ok) << "a named pipe must be refused";
    EXPECT_NE(file.Outcome.Message.find(path.string()), std::string::npos) << file.Outcome.Message;
}

TEST_F(MissionOrderFileTest, DeviceIsRefusedInsteadOfReadWithoutEnd) {
    const auto file = ReadMissionOrderFile("/dev/zero");
    EXPECT_FALSE(file.Outcome.Ok) << "an endless device must be refused, not read";
    EXPECT_NE(file.Outcome.Message.find("/dev/zero"), std::string::npos) << file.Outcome.Message;
}

TEST_F(MissionOrderFileTest, FileBeyondTheCapKeepsItsBeginningAndSaysSo) {
    const std::string bytes = "0123456789abcdef";
    const std::string path = Write(bytes);
    // 16 bytes against a cap of 10: 16 > 10 sets Cut, and Text is sized to 10, which leaves
    // "0123456789".
    const auto file = ReadMissionOrderFile(path, 10);
    EXPECT_TRUE(file.Outcome.Ok) << "a large file is still shown: " << file.Outcome.Message;
    EXPECT_TRUE(file.Cut) << "a file beyond the cap must be reported as cut";
    EXPECT_EQ(file.Text, bytes.substr(0, 10)) << "the beginning of the file up to the cap is kept";
}

TEST_F(MissionOrderFileTest, FileOfExactlyTheCapIsWhole) {
    const std::string bytes = "0123456789";
    // The reader cuts when the length is greater than the cap, so 10 bytes with a cap of 10 must
    // not count as cut.
    const auto file = ReadMissionOrderFile(Write(bytes), bytes.size());
    EXPECT_FALSE(file.Cut) << "a file exactly as long as the cap is read whole";
    EXPECT_EQ(file.Text, bytes);
}

} // namespace
