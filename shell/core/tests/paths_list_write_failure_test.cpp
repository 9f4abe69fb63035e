// Saving PATHS.LST where it cannot be saved: the write fails with a message naming the settings file, the
// earlier file (or whatever stands in its place) is left exactly as it was, and the start directory holds
// afterwards exactly what it held before: no temporary file stays behind. Tests may run as root, so the
// obstacles are ones permissions cannot lift.
#include "shell/core/paths_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "shell/core/tests/directory_contents.h"

#include "shell/core/tests/file_size_limit.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

// Runs one test body over a table of obstacles to saving. The first switch builds the obstacle in
// a fresh directory or puts an unusable value into the state; then the directory's entries are
// recorded, WritePathsList runs, and the outcome is compared with that record. The order matters:
// the record must follow the set-up and precede the write, and the size limit may start only after
// the earlier file has been written. A new obstacle needs a branch in the first switch and a row
// in the table, and one in the second switch if it has something of its own to check.
enum class Obstacle {
    DiskFull,
    TargetIsDirectory,
    StartDirectoryMissing,
    LinkToADevice,
    LinksInACircle,
    QuoteInTheGameDirectory,
    LineEndInThePlanetsDirectory
};

struct WriteFailureCase {
    const char* Name;
    Obstacle What;
    // A fragment looked for inside the message, not the whole text.
    const char* Reason;
};

// Has to stand in the namespace of WriteFailureCase, where GoogleTest looks it up to print the
// parameter by name.
void PrintTo(const WriteFailureCase& c, std::ostream* os) {
    *os << c.Name;
}

class PathsListWriteFailureTest : public ::testing::TestWithParam<WriteFailureCase> {
protected:
    void SetUp() override {
        // The case name in the path keeps the cases apart when they run at the same time.
        dir_ = fs::temp_directory_path() /
               ("skyvellum-paths-write-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + GetParam().Name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_P(PathsListWriteFailureTest, FailsNamingTheFileAndLeavesEverythingAsItWas) {
    const WriteFailureCase& c = GetParam();
    const std::string earlier = "\"/old/planets\",\"/old/game\"\r\n";
    SharedState state;
    state.StartDir = dir_.string();
    state.PlanetsDir = "/new/planets";
    state.GameDir = "/new/game";
    // Stays empty except for DiskFull; being an optional, it can be set late and taken away early.
    std::optional<testing::FileSizeLimit> limit;
    switch (c.What) {
    case Obstacle::DiskFull:
        std::ofstream(dir_ / "PATHS.LST", std::ios::binary) << earlier;
        break;
    case Obstacle::TargetIsDirectory:
        fs::create_directory(dir_ / "PATHS.LST");
        // An entry inside lets the later check tell an untouched directory from one that was
        // removed and made anew.
        std::ofstream(dir_ / "PATHS.LST" / "inside", std::ios::binary) << "kept";
        break;
    case Obstacle::StartDirectoryMissing:
        state.StartDir = (dir_ / "gone").string();
        break;
    case Obstacle::LinkToADevice:
        // /dev/null accepts whatever is written to it, so writing through the link would look like
        // success while the settings were lost.
        fs::create_symlink("/dev/null", dir_ / "PATHS.LST");
        break;
    case Obstacle::LinksInACircle:
        // Each link names the other, relative to their own directory, so following either never
        // ends at a file. The first may be made while its target does not exist yet.
        fs::create_symlink("other", dir_ / "PATHS.LST");
        fs::create_symlink("PATHS.LST", dir_ / "other");
        break;
    case Obstacle::QuoteInTheGameDirectory:
        std::ofstream(dir_ / "PATHS.LST", std::ios::binary) << earlier;
        // Put between quotes, this name would end the item early, right after /games/.
        state.GameDir = "/games/\"quoted\" game";
        break;
    case Obstacle::LineEndInThePlanetsDirectory:
        std::ofstream(dir_ / "PATHS.LST", std::ios::binary) << earlier;
        state.PlanetsDir = "/games/planets\r\n";
        break;
    }
    const std::set<std::string> before = testing::EntryNames(dir_);
    // symlink_status looks at the entry itself. Following the links would throw for the circle,
    // which has no end to report on.
    const bool hadFile = fs::is_regular_file(fs::symlink_status(dir_ / "PATHS.LST"));
    if (c.What == Obstacle::DiskFull) {
        // The new line would take 28 bytes, 14 and 11 for the quoted items, one for the comma and
        // two for the line end, so it cannot fit.
        limit.emplace(8);
    }

    const Status status = WritePathsList(state);
    // Lifted before the checks, so that they and their output run without the limit.
    limit.reset();
    EXPECT_FALSE(status.Ok) << "a settings file that was not written must not be reported as saved";
    // Built from state.StartDir rather than dir_, since the missing-directory case points the
    // state elsewhere.
    EXPECT_NE(status.Message.find(PathsListPath(state.StartDir)), std::string::npos)
        << "the message must name the settings file: " << status.Message;
    EXPECT_NE(status.Message.find(c.Reason), std::string::npos)
        << "the message must say why: " << status.Message;
    EXPECT_EQ(testing::EntryNames(dir_), before) << "nothing is added to or taken from the start directory";
    if (hadFile) {
        EXPECT_EQ(testing::FileBytes(dir_ / "PATHS.LST"), earlier) << "the earlier settings must be kept";
    }
    switch (c.What) {
    case Obstacle::TargetIsDirectory:
        EXPECT_EQ(testing::FileBytes(dir_ / "PATHS.LST" / "inside"), "kept")
            << "the directory must be left as it was";
        break;
    case Obstacle::StartDirectoryMissing:
        EXPECT_FALSE(fs::exists(dir_ / "gone")) << "saving the settings creates no directory";
        break;
    case Obstacle::LinkToADevice:
        EXPECT_TRUE(fs::is_character_file("/dev/null")) << "the device the link leads to is not replaced";
        break;
    default:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathsListWriteFailureTest,
    ::testing::Values(WriteFailureCase{"DiskFull", Obstacle::DiskFull, "File too large"},
                      WriteFailureCase{"TargetIsDirectory", Obstacle::TargetIsDirectory, "it is a directory"},
                      WriteFailureCase{"StartDirectoryMissing", Obstacle::StartDirectoryMissing,
                                       "does not take a new file (No such file or directory)"},
                      WriteFailureCase{"LinkToADevice", Obstacle::LinkToADevice, "it is a device or socket"},
                      WriteFailureCase{"LinksInACircle", Obstacle::LinksInACircle, "round in a circle"},
                      WriteFailureCase{"QuoteInTheGameDirectory", Obstacle::QuoteInTheGameDirectory,
                                       "cannot hold a directory whose name has a double quote"},
                      WriteFailureCase{"LineEndInThePlanetsDirectory", Obstacle::LineEndInThePlanetsDirectory,
                                       "cannot hold a directory whose name has control characters"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace sky
