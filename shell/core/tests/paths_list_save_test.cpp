// Saving PATHS.LST where something stands in the way of a careless save: a link planted under the name of
// a temporary file, a settings file shared through a symbolic link, permissions chosen by the player, and
// directory names in an 8-bit character set. The save must write the settings file, and only it, with the
// exact line, and keep everything else as it was.
#include "shell/core/paths_list.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "shell/core/tests/directory_contents.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

// What stands in the way of the save. The test switches on it twice, first to build the situation
// and then to check what is particular to it.
enum class Setting {
    PlantedLink,
    DirectoryAtTheOldTemporaryName,
    SharedThroughALink,
    ChainOfLinks,
    Permissions
};

// Mode matters only to the Permissions cases; the others leave it at none and it is not read.
struct SaveCase {
    const char* Name;
    Setting What;
    const char* PlanetsDir;
    const char* GameDir;
    fs::perms Mode = fs::perms::none;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.Name;
}

// Gives each case a directory tree of its own: "start" is where PATHS.LST is looked for, and
// "shared" holds the files that links lead to.
class PathsListSaveTest : public ::testing::TestWithParam<SaveCase> {
protected:
    // The case name in the path keeps cases apart when they run at the same time. Removing the
    // tree first clears what an interrupted run with the same name may have left.
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("skyvellum-paths-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + GetParam().Name);
        fs::remove_all(root_);
        fs::create_directories(root_ / "start");
        fs::create_directories(root_ / "shared");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Binary mode keeps "\r\n" as two bytes on every platform. The stream is a temporary, so the
    // file is closed when the statement ends and the next step finds it complete.
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path root_;
};

// Builds the situation, notes the names in both directories, saves, and then checks the bytes, the
// names, the reading back and the part particular to the case.
TEST_P(PathsListSaveTest, WritesOnlyTheSettingsFileWithTheExactLine) {
    const SaveCase& c = GetParam();
    const fs::path start = root_ / "start";
    const std::string line = std::string("\"") + c.PlanetsDir + "\",\"" + c.GameDir + "\"\r\n";
    const std::string earlier = "\"/old/planets\",\"/old/game\"\r\n";
    // The file that must receive the line; the link cases point it at the far end of their links.
    fs::path written = start / "PATHS.LST";
    switch (c.What) {
    case Setting::PlantedLink:
        Write(root_ / "victim.txt", "not yours");
        // A relative link is resolved from the directory that holds it, so this one leads from
        // "start" to victim.txt in the root.
        fs::create_symlink("../victim.txt", start / "PATHS.LST.new");
        Write(start / "PATHS.LST", earlier);
        break;
    case Setting::DirectoryAtTheOldTemporaryName:
        fs::create_directory(start / "PATHS.LST.new");
        Write(start / "PATHS.LST", earlier);
        break;
    case Setting::SharedThroughALink:
        Write(root_ / "shared" / "paths.lst", earlier);
        fs::create_symlink("../shared/paths.lst", start / "PATHS.LST");
        written = root_ / "shared" / "paths.lst";
        break;
    case Setting::ChainOfLinks:
        Write(root_ / "shared" / "real.lst", earlier);
        // An absolute link followed by a relative one: PATHS.LST leads to middle and middle to
        // real.lst, so following a single link would stop at another link.
        fs::create_symlink(root_ / "shared" / "real.lst", root_ / "shared" / "middle");
        fs::create_symlink("../shared/middle", start / "PATHS.LST");
        written = root_ / "shared" / "real.lst";
        break;
    case Setting::Permissions:
        Write(start / "PATHS.LST", earlier);
        fs::permissions(start / "PATHS.LST", c.Mode);
        break;
    }
    // Taken after the situation is built, so planted entries belong to the expected names and only
    // what the save itself adds or removes makes a difference.
    const std::set<std::string> startBefore = testing::EntryNames(start);
    const std::set<std::string> sharedBefore = testing::EntryNames(root_ / "shared");

    SharedState state;
    state.StartDir = start.string();
    state.PlanetsDir = c.PlanetsDir;
    state.GameDir = c.GameDir;
    const Status status = WritePathsList(state);
    ASSERT_TRUE(status.Ok) << status.Message;

    // The earlier line has 28 bytes and the one for "/p" and "/g" only 11, so a save that
    // overwrote without shortening the file would leave old bytes behind.
    EXPECT_EQ(testing::FileBytes(written), line) << "the settings file must hold exactly the new line";
    EXPECT_EQ(testing::EntryNames(start), startBefore)
        << "no temporary file stays behind, none is left in place of another";
    EXPECT_EQ(testing::EntryNames(root_ / "shared"), sharedBefore);
    // A fresh state that knows only the start directory, so the two directories can come from
    // nowhere but the file.
    SharedState next;
    next.StartDir = start.string();
    ASSERT_TRUE(ReadPathsList(next)) << "the saved file must read back";
    EXPECT_EQ(next.PlanetsDir, c.PlanetsDir) << "the directory must come back byte for byte";
    EXPECT_EQ(next.GameDir, c.GameDir);
    switch (c.What) {
    case Setting::PlantedLink:
        EXPECT_EQ(testing::FileBytes(root_ / "victim.txt"), "not yours")
            << "a planted link must not redirect the save";
        // symlink_status looks at the link itself, whereas status would follow it and describe
        // victim.txt.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(start / "PATHS.LST.new"))) << "nor be replaced";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(start / "PATHS.LST"))) << "PATHS.LST stays a file";
        break;
    case Setting::DirectoryAtTheOldTemporaryName:
        EXPECT_TRUE(fs::is_directory(start / "PATHS.LST.new")) << "the directory is left alone";
        break;
    case Setting::SharedThroughALink:
    case Setting::ChainOfLinks:
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(start / "PATHS.LST")))
            << "PATHS.LST stays the link, so the settings stay shared";
        break;
    case Setting::Permissions:
        EXPECT_EQ(fs::status(start / "PATHS.LST").permissions(), c.Mode)
            << "the player's permissions of the settings file are kept";
        break;
    }
}

// The bytes E8, E9, A0 and FF in the last case do not form valid UTF-8, so a conversion on the way
// to the file or back would fail or change them. That case's mode lets others read but not the
// group, a combination that a file made afresh would hardly get by chance.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathsListSaveTest,
    ::testing::Values(
        SaveCase{"PlantedLinkAtTheOldTemporaryName", Setting::PlantedLink, "/games/planets", "/games/game1"},
        SaveCase{"DirectoryAtTheOldTemporaryName", Setting::DirectoryAtTheOldTemporaryName, "/p", "/g"},
        SaveCase{"SharedThroughARelativeLink", Setting::SharedThroughALink, "/games/planets", "/games/game2"},
        SaveCase{"ChainOfLinks", Setting::ChainOfLinks, "/p", "/g"},
        SaveCase{"PrivateFile", Setting::Permissions, "/p", "/g",
                 fs::perms::owner_read | fs::perms::owner_write},
        SaveCase{"GroupReadable", Setting::Permissions, "/p", "/g",
                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
        SaveCase{"EightBitDirectoryNames", Setting::Permissions, "/games/plan\xE8tes",
                 "/jeux/\xE9t\xE9 \xA0\xFF",
                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read}),
    [](const auto& info) { return std::string(info.param.Name); });

// The directory is emptied first, because an existing PATHS.LST would keep its own permissions and
// hide what a new file gets.
TEST(PathsListNewFileTest, GetsThePermissionsOfANewFile) {
    const fs::path dir = fs::temp_directory_path() / "skyvellum-paths-new-file";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // With this mask a new file's usual 0666 becomes 0640: read and write for the owner, read for
    // the group. The mask belongs to the whole process, so it is put back right after the save and
    // before the assertion, which could leave the test early.
    const mode_t mask = ::umask(027);
    SharedState state;
    state.StartDir = dir.string();
    state.PlanetsDir = "/p";
    state.GameDir = "/g";
    const Status status = WritePathsList(state);
    ::umask(mask);
    ASSERT_TRUE(status.Ok) << status.Message;
    EXPECT_EQ(fs::status(dir / "PATHS.LST").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << "a first settings file is made as any new file, not private to a temporary file's mode";
    fs::remove_all(dir);
}

} // namespace
} // namespace sky
