// Reading planetary databases and PLANET.NM from fixtures built byte by byte.
#include "economics/core/planet_database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>

#include <filesystem>
#include <functional>

#include "tests/support/planet_files.h"
#include "tests/support/scratch_directory.h"

namespace sky {
namespace {

namespace fs = std::filesystem;
using namespace testing_fixtures;

// The bytes are laid out by hand and not by RecordBytes, so this test pins the offsets and the
// byte order without relying on the helper that the round trip below uses.
TEST(PlanetRecordTest, FieldsAreReadLittleEndianAtTheirOffsets) {
    // Exactly one record long; the bytes not set below stay zero.
    Bytes bytes(85, 0);
    bytes[0] = 0x02;                  // Owner 2
    // The low byte comes first: 0xF4 is 244, and 0x01 in the second byte adds 256, which makes
    // 500.
    bytes[2] = 0xF4, bytes[3] = 0x01; // PlanetNumber 500
    bytes[4] = 'A', bytes[5] = 'b', bytes[6] = '!';
    bytes[7] = 0xFF, bytes[8] = 0xFF;                                       // Mines -1
    // Four different bytes show the order: read low byte first they give 0x12345678, read the
    // other way round 0x78563412.
    bytes[13] = 0x78, bytes[14] = 0x56, bytes[15] = 0x34, bytes[16] = 0x12; // NeutroniumOnSurface
    // Tritanium and duranium get different values, so a parser that swapped the two neighbours
    // would fail.
    bytes[17] = 0x01;                                                       // TritaniumOnSurface 1
    bytes[21] = 0x02;                                                       // DuraniumOnSurface 2
    // Only the top bit of the four bytes is set, which as a signed 32-bit number is INT32_MIN;
    // read as unsigned it would be 2147483648.
    bytes[37] = 0x00, bytes[38] = 0x00, bytes[39] = 0x00, bytes[40] = 0x80; // Unknown37: lowest 32-bit
    bytes[81] = 0x1E;                                                       // TemperatureCode 30
    bytes[83] = 0x00, bytes[84] = 0x80;                                     // Unknown83 -32768
    const std::optional<PlanetRecord> record = ParsePlanetRecord(bytes);
    // Fatal on purpose: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Owner, 2);
    EXPECT_EQ(record->PlanetNumber, 500);
    EXPECT_EQ(FriendlyCodeText(*record), "Ab!");
    EXPECT_EQ(record->Mines, -1) << "16-bit fields are signed";
    EXPECT_EQ(record->NeutroniumOnSurface, 0x12345678);
    EXPECT_EQ(record->TritaniumOnSurface, 1) << "tritanium comes second on disk";
    EXPECT_EQ(record->DuraniumOnSurface, 2) << "duranium comes third on disk";
    EXPECT_EQ(record->Unknown37, INT32_MIN) << "32-bit fields are signed";
    EXPECT_EQ(record->TemperatureCode, 30) << "a temperature code of 30 is a planet of temperature 70";
    EXPECT_EQ(record->Unknown83, -32768);
}

// Writes a record with RecordBytes and parses it back. Comparing whole records also catches a
// field that the parser leaves out, provided its value here differs from the default.
TEST(PlanetRecordTest, EveryFieldRoundTripsThroughTheBytes) {
    const PlanetRecord original = DistinctRecord(42, 1);
    const Bytes bytes = RecordBytes(original);
    ASSERT_EQ(bytes.size(), 85u);
    const std::optional<PlanetRecord> read = ParsePlanetRecord(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, original) << "each of the 30 fields comes back from its own offset";
}

// 84 bytes is one short of a record, the nearest length that must be refused; the empty span is
// the other extreme.
TEST(PlanetRecordTest, FewerThanEightyFiveBytesAreNoRecord) {
    const Bytes bytes(84, 0);
    EXPECT_FALSE(ParsePlanetRecord(bytes).has_value());
    EXPECT_FALSE(ParsePlanetRecord({}).has_value());
}

// The file is a 2-byte count followed by records of 85 bytes, so record i starts at 2 + 85 * i: 2,
// 87 and 172, and three records end at 257.
TEST(PlanetDatabaseBytesTest, ThreeRecordsAreReadFromOffsetsTwoEightySevenAndOneSeventyTwo) {
    const PlanetTable records = {DistinctRecord(3, 0), DistinctRecord(1, 1), DistinctRecord(2, 2)};
    Bytes bytes = DatabaseBytes(records);
    ASSERT_EQ(bytes.size(), 257u);
    PlanetTable planets;
    // The parser reports through its return value: an empty text is success, anything else is the
    // reason for the refusal.
    EXPECT_EQ(ParsePlanetDatabase(bytes, planets), "");
    ASSERT_EQ(planets.size(), 3u);
    EXPECT_EQ(planets[0], records[0]);
    EXPECT_EQ(planets[1], records[1]);
    EXPECT_EQ(planets[2], records[2]);
    // Parses the last 85 bytes directly, so the offset 172 is confirmed without going through
    // ParsePlanetDatabase.
    EXPECT_EQ(*ParsePlanetRecord(std::span<const unsigned char>(bytes).subspan(172)), records[2]);
}

TEST(PlanetDatabaseBytesTest, BytesAfterTheLastCountedRecordAreIgnored) {
    // The count says 1 while two records and a stray byte follow, 173 bytes in all. The count
    // decides, so reading stops after byte 87 and planet 8 never appears.
    Bytes bytes = DatabaseBytes(1, {DistinctRecord(7), DistinctRecord(8)});
    bytes.push_back(0xAB);
    PlanetTable planets;
    EXPECT_EQ(ParsePlanetDatabase(bytes, planets), "");
    ASSERT_EQ(planets.size(), 1u);
    EXPECT_EQ(planets[0].PlanetNumber, 7);
}

// Problem is a piece of the expected reason and not the whole text, so the wording around it may
// change.
struct BadDatabaseCase {
    const char* Name;
    Bytes Data;
    const char* Problem;
};

// Test names and failure reports show the case by its name.
void PrintTo(const BadDatabaseCase& c, std::ostream* os) {
    *os << c.Name;
}

class BadDatabaseTest : public testing::TestWithParam<BadDatabaseCase> {};

TEST_P(BadDatabaseTest, IsRefusedWithItsReasonAndLeavesThePlanetsAlone) {
    // Starts with one planet already in the table, so a parser that cleared or filled it before
    // checking the data would be caught.
    PlanetTable planets = {DistinctRecord(9)};
    const std::string problem = ParsePlanetDatabase(GetParam().Data, planets);
    EXPECT_NE(problem.find(GetParam().Problem), std::string::npos) << "the reason given was: " << problem;
    ASSERT_EQ(planets.size(), 1u) << "a refused database changes nothing";
    EXPECT_EQ(planets[0].PlanetNumber, 9);
}

// The sizes follow from 2 + 85 * count. A count of 3 needs 257 bytes and two records give 172; a
// count of 1 needs 87 and the cut record leaves 86. The count is signed, so it is refused below
// zero as well as at zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDatabaseTest,
    testing::Values(
        BadDatabaseCase{"Empty", {}, "too few for the record count"},
        BadDatabaseCase{"OneByte", {0x01}, "too few for the record count"},
        BadDatabaseCase{"CountZero", DatabaseBytes(0, {DistinctRecord(1)}), "record count is 0"},
        BadDatabaseCase{"CountNegative", DatabaseBytes(-2, {DistinctRecord(1)}), "record count is -2"},
        BadDatabaseCase{"ShorterThanItsCount", DatabaseBytes(3, {DistinctRecord(1), DistinctRecord(2)}),
                        "record count of 3 needs 257 bytes, but it holds only 172"},
        BadDatabaseCase{"RecordCutShort",
                        [] {
                            // The lambda is called on the spot, because dropping the last byte
                            // takes statements that the braces of the case cannot hold.
                            Bytes b = DatabaseBytes({DistinctRecord(1)});
                            b.pop_back();
                            return b;
                        }(),
                        "needs 87 bytes, but it holds only 86"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Planet n has its name at byte (n - 1) * 20. Planet 500 therefore takes bytes 9980 to 9999, and
// trailing blanks stay part of the name, so code that shows a name must cut them itself.
TEST(PlanetNamesBytesTest, NamesAreTwentyUntrimmedCharactersFromTheirOffsets) {
    Bytes bytes = NamesBytes({{1, "Vega"}, {2, "alpha"}, {500, "Last"}});
    // Adds 100 bytes of 'x' after the 10000 that are needed; a longer file is accepted, and none
    // of them may turn up in a name.
    bytes.resize(10100, 'x');
    PlanetNameTable names;
    EXPECT_EQ(ParsePlanetNames(bytes, names), "");
    EXPECT_EQ(names[0], "") << "entry 0 is never filled";
    EXPECT_EQ(names[1], "Vega                ")
        << "a short name is held with its trailing blanks, 20 characters in all";
    EXPECT_EQ(names[2], "alpha               ");
    EXPECT_EQ(names[2].size(), 20u);
    EXPECT_EQ(names[3], "Planet 3            ");
    EXPECT_EQ(names[500], "Last                ") << "planet 500 is the last 20 of the first 10000 bytes";
}

TEST(PlanetNamesBytesTest, AShortNamesFileIsRefused) {
    // One byte less than 500 names of 20 characters, so just the last name is incomplete and still
    // the whole file is refused.
    Bytes bytes = NamesBytes();
    bytes.pop_back();
    PlanetNameTable names;
    // An entry set beforehand shows whether the parser writes into the table before it has checked
    // the length.
    names[1] = "Earlier";
    const std::string problem = ParsePlanetNames(bytes, names);
    EXPECT_NE(problem.find("9999 bytes, too few for the 500 names"), std::string::npos) << problem;
    EXPECT_EQ(names[1], "Earlier") << "a refused names file changes nothing";
}

class PlanetDatabaseFileTest : public testing::Test {
protected:
    PlanetDatabaseFileTest() : dir_("skyvellum-planetdb") { shared_.PlanetsDir = dir_.Path().string(); }

    // A database read before, which every failure below must leave in place.
    void LoadEarlierDatabase() {
        // The names file goes to disk before the read, since ReadPlanetDatabase needs both files
        // to succeed.
        WriteFile(dir_.Path() / "PLANET.NM", NamesBytes({{5, "Earlier"}}));
        WriteFile(dir_.Path() / "PDATA1.DAT", DatabaseBytes({DistinctRecord(5), DistinctRecord(6)}));
        // A failing ASSERT leaves this helper but not the test that called it, which goes on to
        // its next line.
        ASSERT_TRUE(ReadPlanetDatabase(shared_, dir_ / "PDATA1.DAT").Ok);
    }

    // Checks count, records, names and the loaded flag together, because a failed read that
    // replaced just one of them would leave shared_ holding parts of two databases.
    void ExpectEarlierDatabase() {
        EXPECT_EQ(shared_.PlanetCount, 2) << "the earlier database is kept";
        ASSERT_EQ(shared_.Planets.size(), 2u);
        EXPECT_EQ(shared_.Planets[0].PlanetNumber, 5);
        EXPECT_EQ(shared_.PlanetNames[5], "Earlier             ");
        EXPECT_EQ(shared_.DatabaseLoaded, kTrue);
    }

    ScratchDirectory dir_;
    SharedState shared_;
};

TEST_F(PlanetDatabaseFileTest, ReadsTheRecordsAndTheNames) {
    WriteFile(dir_.Path() / "PLANET.NM", NamesBytes({{1, "Vega"}, {3, "Mira"}}));
    const PlanetTable records = {DistinctRecord(3, 0), DistinctRecord(1, 1), DistinctRecord(2, 2)};
    WriteFile(dir_.Path() / "PDATA7.DAT", DatabaseBytes(records));
    const Status status = ReadPlanetDatabase(shared_, dir_ / "PDATA7.DAT");
    ASSERT_TRUE(status.Ok) << status.Message;
    EXPECT_EQ(shared_.PlanetCount, 3);
    ASSERT_EQ(shared_.Planets.size(), 3u);
    EXPECT_EQ(shared_.Planets[0], records[0]);
    EXPECT_EQ(shared_.Planets[2], records[2]);
    // Names are looked up by planet number and not by record index: record 0 is planet 3 and so
    // gets "Mira".
    EXPECT_EQ(shared_.PlanetNames[shared_.Planets[0].PlanetNumber], "Mira                ");
    EXPECT_EQ(shared_.PlanetNames[1], "Vega                ");
    EXPECT_EQ(shared_.DatabaseLoaded, kTrue) << "a complete read marks the database loaded";
}

TEST_F(PlanetDatabaseFileTest, ASecondDatabaseReplacesTheFirstEvenWithFewerRecords) {
    LoadEarlierDatabase();
    // One record after two: if the second read added to the table or overwrote it in place, a size
    // of 2 or more would give it away. The names file written for the earlier database serves this
    // read too.
    WriteFile(dir_.Path() / "PDATA2.DAT", DatabaseBytes({DistinctRecord(9)}));
    ASSERT_TRUE(ReadPlanetDatabase(shared_, dir_ / "PDATA2.DAT").Ok);
    EXPECT_EQ(shared_.PlanetCount, 1);
    ASSERT_EQ(shared_.Planets.size(), 1u);
    EXPECT_EQ(shared_.Planets[0].PlanetNumber, 9);
}

TEST_F(PlanetDatabaseFileTest, FindsTheNamesFileWhateverItsLetterCase) {
    // Only the small-letter spelling is on disk, so opening PLANET.NM by its exact name would fail
    // on a file system that tells letter case apart.
    WriteFile(dir_.Path() / "planet.nm", NamesBytes({{1, "Lowercase"}}));
    WriteFile(dir_.Path() / "PDATA1.DAT", DatabaseBytes({DistinctRecord(1)}));
    const Status status = ReadPlanetDatabase(shared_, dir_ / "PDATA1.DAT");
    ASSERT_TRUE(status.Ok) << status.Message;
    EXPECT_EQ(shared_.PlanetNames[1], "Lowercase           ");
}

TEST_F(PlanetDatabaseFileTest, PrefersTheExactNameOverOthersInDifferentCase) {
    // The other spelling is written first and with a different name in it. Where the file system
    // tells letter case apart, both files exist and the search has to choose.
    WriteFile(dir_.Path() / "planet.nm", NamesBytes({{1, "Lowercase"}}));
    WriteFile(dir_.Path() / "PLANET.NM", NamesBytes({{1, "Exact"}}));
    const std::optional<std::string> found = FindPlanetNamesFile(dir_.Path().string());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, (dir_.Path() / "PLANET.NM").string()) << "directory and name joined by the separator";
}

TEST_F(PlanetDatabaseFileTest, NothingIsCreatedAndAFailureKeepsTheEarlierDatabase) {
    LoadEarlierDatabase();
    // The database itself stays readable, so the failure can come only from the missing names
    // file, and the message must name that file and the directory searched.
    fs::remove(dir_.Path() / "PLANET.NM");
    const Status status = ReadPlanetDatabase(shared_, dir_ / "PDATA1.DAT");
    EXPECT_FALSE(status.Ok);
    EXPECT_NE(status.Message.find("PLANET.NM"), std::string::npos) << status.Message;
    EXPECT_NE(status.Message.find(dir_.Path().string()), std::string::npos) << status.Message;
    EXPECT_FALSE(fs::exists(dir_.Path() / "PLANET.NM")) << "the reader never creates a file";
    ExpectEarlierDatabase();
}

// Prepare is a function because the cases are built before a test has its scratch directory; the
// test hands the directory over when it runs.
struct FileFailureCase {
    const char* Name;
    std::function<std::string(const ScratchDirectory&)> Prepare; // returns the database path to read
    const char* Expected;                                        // a piece of the message
};

// Test names and failure reports show the case by its name.
void PrintTo(const FileFailureCase& c, std::ostream* os) {
    *os << c.Name;
}

// Joins the file fixture with the case parameter, so each failure case starts from its own scratch
// directory and shared state.
class PlanetDatabaseFailureTest : public PlanetDatabaseFileTest,
                                  public testing::WithParamInterface<FileFailureCase> {};

// The order matters: the earlier database is loaded while the files are good, then Prepare spoils
// one of them or names a bad path, and the second read must fail without changing what the first
// one stored.
TEST_P(PlanetDatabaseFailureTest, FailsWithAMessageAndKeepsTheEarlierDatabase) {
    LoadEarlierDatabase();
    const std::string path = GetParam().Prepare(dir_);
    const Status status = ReadPlanetDatabase(shared_, path);
    EXPECT_FALSE(status.Ok) << "the read must fail";
    EXPECT_NE(status.Message.find(GetParam().Expected), std::string::npos) << status.Message;
    ExpectEarlierDatabase();
}

// Cases that spoil the names file return PDATA1.DAT, which LoadEarlierDatabase has just read
// successfully, so the names file alone causes the failure. The others leave PLANET.NM as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanetDatabaseFailureTest,
    testing::Values(
        FileFailureCase{"MissingDatabase", [](const ScratchDirectory& d) { return d / "PDATA9.DAT"; },
                        "no such file"},
        FileFailureCase{"DatabaseIsADirectory",
                        [](const ScratchDirectory& d) {
                            fs::create_directory(d.Path() / "PDATA.DIR");
                            return d / "PDATA.DIR";
                        },
                        "is a directory"},
        FileFailureCase{"ShortDatabase",
                        [](const ScratchDirectory& d) {
                            // The header claims 4 records and one follows: 2 + 4 * 85 = 342 bytes
                            // needed, 2 + 85 = 87 present.
                            WriteFile(d.Path() / "PDATA3.DAT", DatabaseBytes(4, {DistinctRecord(1)}));
                            return d / "PDATA3.DAT";
                        },
                        "record count of 4 needs 342 bytes, but it holds only 87"},
        FileFailureCase{"CountZero",
                        [](const ScratchDirectory& d) {
                            WriteFile(d.Path() / "PDATA3.DAT", DatabaseBytes(0, {}));
                            return d / "PDATA3.DAT";
                        },
                        "record count is 0"},
        FileFailureCase{"ShortNamesFile",
                        [](const ScratchDirectory& d) {
                            Bytes names = NamesBytes();
                            // 9980 bytes are 499 whole names. Not even a cut at the border between
                            // two names makes a short file acceptable.
                            names.resize(9980);
                            WriteFile(d.Path() / "PLANET.NM", names);
                            return d / "PDATA1.DAT";
                        },
                        "holds 9980 bytes, too few for the 500 names"},
        FileFailureCase{"NamesFileIsADirectory",
                        [](const ScratchDirectory& d) {
                            // The regular file has to go first, as a directory cannot be created
                            // under a name that is taken.
                            fs::remove(d.Path() / "PLANET.NM");
                            fs::create_directory(d.Path() / "PLANET.NM");
                            return d / "PDATA1.DAT";
                        },
                        "PLANET.NM cannot be read: it is a directory"},
        // A pipe with no writer would hold a blocking opening up for ever.
        FileFailureCase{"DatabaseIsAPipe",
                        [](const ScratchDirectory& d) {
                            ::mkfifo((d / "PDATA.FIFO").c_str(), 0600);
                            return d / "PDATA.FIFO";
                        },
                        "PDATA.FIFO cannot be opened for reading: it is a pipe (FIFO), not a file"},
        FileFailureCase{"NamesFileIsAPipe",
                        [](const ScratchDirectory& d) {
                            // mkfifo fails when the path exists, so without the removal the good
                            // names file would stay and the read would succeed.
                            fs::remove(d.Path() / "PLANET.NM");
                            ::mkfifo((d.Path() / "PLANET.NM").c_str(), 0600);
                            return d / "PDATA1.DAT";
                        },
                        "it is a pipe (FIFO), not a file"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlanetDatabaseFileTest, FailsWithoutAPlanetsDirectory) {
    LoadEarlierDatabase();
    // Both files are still on disk and the database path is complete; only the setting that says
    // where to look for PLANET.NM is missing.
    shared_.PlanetsDir.clear();
    const Status status = ReadPlanetDatabase(shared_, dir_ / "PDATA1.DAT");
    EXPECT_FALSE(status.Ok);
    EXPECT_NE(status.Message.find("no planets directory is set"), std::string::npos) << status.Message;
    ExpectEarlierDatabase();
}

TEST_F(PlanetDatabaseFileTest, TheLargestCountReadsNoFurtherThanItsRecords) {
    // 32767 is the largest count a signed 16-bit field can hold, so this is the biggest database
    // the format allows: 2 + 32767 * 85 = 2785197 bytes.
    PlanetTable records(32767, DistinctRecord(1));
    Bytes bytes = DatabaseBytes(records);
    // A further 1000 bytes of filler follow the last record, so a reader that ran past the count
    // would pick up 0xEE bytes as planets.
    bytes.resize(bytes.size() + 1000, 0xEE);
    WriteFile(dir_.Path() / "PDATA.BIG", bytes);
    WriteFile(dir_.Path() / "PLANET.NM", NamesBytes());
    const Status status = ReadPlanetDatabase(shared_, dir_ / "PDATA.BIG");
    ASSERT_TRUE(status.Ok) << status.Message;
    // The count must arrive as 32767 and not wrap to a negative number on its way into shared_.
    EXPECT_EQ(shared_.PlanetCount, 32767);
    EXPECT_EQ(shared_.Planets.back(), records.back());
}

} // namespace
} // namespace sky
