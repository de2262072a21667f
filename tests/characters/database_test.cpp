/*
 * Opens a database by the full-screen path on real files and compares what lies on disk, in the
 * open indexes and on the console with what each situation should leave. Tests that compare file
 * bytes close the database first, so that cached pages and the marker have reached the disk. A
 * window that waits for a key gets it from the scripted console, so the key is typed before the
 * open is called. Refusals and failures are armed in the file layer under the engine just before
 * the open they are meant for.
 */
#include "characters/database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "db/error_codes.h"
#include "tests/characters/database_fixture.h"

namespace characters::testing {
namespace {

// The five files of the database and its change marker, which holds the lock.
const std::vector<std::string> kCampFiles = {"CAMP.CDX", "CAMP.CHG", "CAMP.DAT",
                                             "CAMP.NDX", "CAMP.RDX", "CAMP.SDX"};

using OpenDatabaseTest = DatabaseTest;

TEST_F(OpenDatabaseTest, CreatesAllFiveFilesWithTheirHeadersAndASettledMarker) {
  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  EXPECT_TRUE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "CAMP.DAT");
  EXPECT_EQ(database_.IndexFileNames,
            (std::array<std::string, 4>{"CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX"}));
  CloseDatabase(engine_, database_);
  EXPECT_EQ(Files(), kCampFiles);
  // An orderly close leaves the single byte '0' in the marker; a '1' would make the next open
  // treat the last change as interrupted.
  EXPECT_EQ(Bytes("CAMP.CHG"), std::vector<std::uint8_t>{'0'});
  EXPECT_EQ(HeaderRecSize("CAMP.DAT"), 3350);
  // The header fills a whole record slot, so a database without characters is 3350 bytes and its
  // first character goes to record 1.
  EXPECT_EQ(Bytes("CAMP.DAT").size(), 3350u);
  EXPECT_EQ(HeaderRecSize("CAMP.NDX"), 1019);
  EXPECT_EQ(HeaderRecSize("CAMP.RDX"), 759);
  EXPECT_EQ(HeaderRecSize("CAMP.CDX"), 681);
  EXPECT_EQ(HeaderRecSize("CAMP.SDX"), 317);
}

TEST_F(OpenDatabaseTest, IndexesLieBesideTheDataFile) {
  std::filesystem::create_directory("sub");
  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "sub/CAMP.DAT"));
  EXPECT_EQ(database_.IndexFileNames[0], "sub/CAMP.NDX");
  CloseDatabase(engine_, database_);
  // The top directory holds nothing but "sub", so no index or marker strayed into the current
  // directory.
  EXPECT_EQ(Files(), std::vector<std::string>{"sub"});
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("sub"), {}), 6);  // and the marker
}

TEST_F(OpenDatabaseTest, MissingIndexesAreBuiltFromTheRecords) {
  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  StoreCharacter("Ivo", "Human", "Thief", "PC");
  CloseDatabase(engine_, database_);
  const std::vector<std::uint8_t> data = Bytes("CAMP.DAT");
  for (const char* index : {"CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX"}) {
    std::filesystem::remove(index);
  }

  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  // TotalRecs counts the header's slot too: one character gives 2, and a new file gives 1.
  EXPECT_EQ(db::TotalRecs(database_.CharacterFile), 2);
  std::int32_t rec_no = 0;
  std::string key;
  db::NextKey(engine_, database_.NameIndex, rec_no, key);
  EXPECT_TRUE(engine_.OK);
  EXPECT_EQ(key, "IVO");
  EXPECT_EQ(rec_no, 1);
  CloseDatabase(engine_, database_);
  // A build of the indexes only reads the records, so the data file must be the same byte for
  // byte.
  EXPECT_EQ(Bytes("CAMP.DAT"), data);
}

TEST_F(OpenDatabaseTest, IndexesWithoutTheirDataFileAreOpenedAsTheyStand) {
  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  std::string key = "IVO";
  // The record is added without keys and only the name index gets one by hand, which leaves the
  // other three indexes empty.
  db::AddKey(engine_, database_.NameIndex, AddCharacter("Ivo", "Human", "Thief", "PC"), key);
  CloseDatabase(engine_, database_);
  const std::vector<std::uint8_t> names = Bytes("CAMP.NDX");
  std::filesystem::remove("CAMP.DAT");

  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  // The data file was made anew and holds only its header, yet the name index must still find IVO,
  // whose record is gone.
  EXPECT_EQ(db::TotalRecs(database_.CharacterFile), 1);
  std::int32_t found = 0;
  key = "IVO";
  db::FindKey(engine_, database_.NameIndex, found, key);
  EXPECT_TRUE(engine_.OK);
  CloseDatabase(engine_, database_);
  EXPECT_EQ(Bytes("CAMP.NDX"), names);
}

TEST_F(OpenDatabaseTest, NamesResolveWithoutRegardToCase) {
  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  StoreCharacter("Ivo", "Human", "Thief", "PC");
  CloseDatabase(engine_, database_);
  RenameFilesToLowerCase();

  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  EXPECT_EQ(db::TotalRecs(database_.CharacterFile), 2);
  CloseDatabase(engine_, database_);
  // The lower-case names are still the only ones: an open that missed them would have left a
  // second, upper-case set beside them.
  EXPECT_EQ(Files(), (std::vector<std::string>{"camp.cdx", "camp.chg", "camp.dat", "camp.ndx",
                                               "camp.rdx", "camp.sdx"}));
}

TEST_F(OpenDatabaseTest, DataFileThatCannotBeCreatedShowsTheErrorAndTouchesNothingElse) {
  faulty_.RefuseCreate("CAMP.DAT");
  ui.console.Type("x");
  EXPECT_FALSE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "");
  // The first two entries are opposite corners of the frame, which fix the window at columns 10 to
  // 70 and rows 10 to 13.
  const ShownText window[] = {
      {10, 10, "\xDA", ui::kWhite, ui::kRed},
      {70, 13, "\xD9", ui::kWhite, ui::kRed},
      {23, 11, "ERROR - Unable to create database!", ui::kYellow, ui::kRed},
      {27, 12, "Database functions disabled", ui::kLightCyan, ui::kRed},
      {32, 13, "[ Press any key ]", ui::kWhite, ui::kRed},
  };
  for (const ShownText& text : window) ExpectShown(text);
  EXPECT_TRUE(ui.console.ScriptDone());
  EXPECT_EQ(ui.interface.OpenWindows(), 0);
  // The data file is created first, so when that is refused neither an index nor a marker may
  // appear.
  EXPECT_TRUE(Files().empty());
}

TEST_F(OpenDatabaseTest, DataFileInAMissingDirectoryIsNotFatal) {
  ui.console.Type("x");
  // False from EndsProgram means the open came back to its caller instead of taking the fatal
  // exit.
  EXPECT_FALSE(
      EndsProgram([&] { OpenDatabase(ui.interface, engine_, database_, "nodir/CAMP.DAT"); }));
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_TRUE(Files().empty());
}

TEST_F(OpenDatabaseTest, ExistingDataFileThatCannotBeOpenedIsNeverEmptied) {
  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  AddCharacter("Ivo", "Human", "Thief", "PC");
  CloseDatabase(engine_, database_);
  const std::vector<std::uint8_t> data = Bytes("CAMP.DAT");
  // The file exists but its open is refused. Falling back to creating it would empty it, which the
  // byte comparison below would show.
  faulty_.RefuseOpen("CAMP.DAT");

  ui.console.Type("x");
  EXPECT_FALSE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_EQ(Bytes("CAMP.DAT"), data);
}

TEST_F(OpenDatabaseTest, IndexFilesStillOpenAreClosedBeforeReopening) {
  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  const std::int32_t rec_no = StoreCharacter("Ivo", "Human", "Thief", "PC");
  std::string key;

  // Reopening while open must not lose the key still cached in the page stack.
  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  std::int32_t found = 0;
  key = "IVO";
  db::FindKey(engine_, database_.NameIndex, found, key);
  EXPECT_TRUE(engine_.OK);
  EXPECT_EQ(found, rec_no);
}

// A full disk or a failing sync at any step of creating a database ends the
// program and leaves none of its files behind.
TEST_F(OpenDatabaseTest, FailureAtAnyStepOfCreatingLeavesNoFiles) {
  for (int n = 1;; ++n) {
    SCOPED_TRACE("failing operation " + std::to_string(n));
    // The failure of the previous round ended the program as far as the engine knows, so it is
    // started afresh before each try.
    db::StartEngine(engine_);
    faulty_.FailNth(os::IoKind::kAny, n);
    bool opened = false;
    const bool ended =
        EndsProgram([&] { opened = OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"); });
    // Once n exceeds the number of file operations an open makes, the fault is not reached and the
    // open must succeed. Having n above 5 here shows that at least five different failures were
    // tried before.
    if (!faulty_.FaultHit()) {
      EXPECT_TRUE(opened);
      EXPECT_GT(n, 5);
      break;
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Files().empty());
  }
  // The last fault was armed but not reached; left in place, it could strike the file operations
  // that follow the test.
  faulty_.ClearFaults();
}

}  // namespace
}  // namespace characters::testing
