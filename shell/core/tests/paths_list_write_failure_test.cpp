// Saving PATHS.LST where the start directory takes no new file: the write fails with a message naming
// the settings file, the earlier file (or whatever stands in its place) is left exactly as it was, and no
// temporary file stays behind. Tests run as root, so the obstacles are ones permissions cannot lift.
#include "shell/core/paths_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace sky {
namespace {

namespace fs = std::filesystem;

enum class Obstacle { DiskFull, TargetIsDirectory, TemporaryIsDirectory, StartDirectoryMissing };

struct WriteFailureCase {
    const char* Name;
    Obstacle What;
};

class PathsListWriteFailureTest : public testing::TestWithParam<WriteFailureCase> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("skyvellum-paths-write-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + GetParam().Name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

TEST_P(PathsListWriteFailureTest, FailsNamingTheFileAndKeepsTheEarlierOne) {
    const WriteFailureCase& c = GetParam();
    const std::string earlier = "\"/old/planets\",\"/old/game\"\r\n";
    SharedState state;
    state.StartDir = dir_.string();
    state.PlanetsDir = "/new/planets";
    state.GameDir = "/new/game";
    switch (c.What) {
    case Obstacle::DiskFull:
        if (!fs::exists("/dev/full")) {
            GTEST_SKIP() << "this system has no /dev/full";
        }
        std::ofstream(dir_ / "PATHS.LST", std::ios::binary) << earlier;
        // Every write to /dev/full fails for want of space, as on a full disk, whoever writes.
        fs::create_symlink("/dev/full", dir_ / "PATHS.LST.new");
        break;
    case Obstacle::TargetIsDirectory:
        fs::create_directory(dir_ / "PATHS.LST");
        std::ofstream(dir_ / "PATHS.LST" / "inside", std::ios::binary) << "kept";
        break;
    case Obstacle::TemporaryIsDirectory:
        std::ofstream(dir_ / "PATHS.LST", std::ios::binary) << earlier;
        fs::create_directory(dir_ / "PATHS.LST.new");
        break;
    case Obstacle::StartDirectoryMissing:
        state.StartDir = (dir_ / "gone").string();
        break;
    }

    const Status status = WritePathsList(state);
    EXPECT_FALSE(status.Ok) << "a settings file that was not written must not be reported as saved";
    EXPECT_NE(status.Message.find(PathsListPath(state.StartDir)), std::string::npos)
        << "the message must name the settings file: " << status.Message;
    switch (c.What) {
    case Obstacle::DiskFull:
        EXPECT_EQ(Read(dir_ / "PATHS.LST"), earlier) << "the earlier settings must survive a full disk";
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "PATHS.LST.new")))
            << "the temporary file must not stay behind";
        break;
    case Obstacle::TargetIsDirectory:
        EXPECT_EQ(Read(dir_ / "PATHS.LST" / "inside"), "kept") << "the directory must be left as it was";
        EXPECT_FALSE(fs::exists(dir_ / "PATHS.LST.new")) << "the temporary file must not stay behind";
        break;
    case Obstacle::TemporaryIsDirectory:
        EXPECT_EQ(Read(dir_ / "PATHS.LST"), earlier) << "the earlier settings must be kept";
        break;
    case Obstacle::StartDirectoryMissing:
        EXPECT_FALSE(fs::exists(dir_ / "gone")) << "saving the settings creates no directory";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PathsListWriteFailureTest,
                         testing::Values(WriteFailureCase{"DiskFull", Obstacle::DiskFull},
                                         WriteFailureCase{"TargetIsDirectory", Obstacle::TargetIsDirectory},
                                         WriteFailureCase{"TemporaryIsDirectory", Obstacle::TemporaryIsDirectory},
                                         WriteFailureCase{"StartDirectoryMissing", Obstacle::StartDirectoryMissing}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace sky
