#include "opening/interrupted_sort.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "characters/database_lock.h"
#include "characters/sort_copy_restore.h"
#include "opening/select_database.h"
#include "sortx/database_sort.h"
#include "testing/headless_console.h"
#include "tests/sortx/sortx_fixture.h"

namespace sortx::testing {
namespace {

const std::vector<Character> kCast = {{"Zed", "Human", "Thief", "PC", 3},
                                      {"abe", "Elf", "Cleric", "PC", 9}};

class InterruptedSortTest : public SortxTest {
 protected:
  // CAMP as a sort cut short leaves it: the old records in CAMP.@@@ and,
  // when `half_written`, a new CAMP.DAT without them.
  void CutShortSort(bool half_written) {
    memory_ = os::MemoryFileSystem{};
    MakeDatabase("CAMP.DAT", kCast);
    ASSERT_EQ(memory_.Rename("CAMP.DAT", "CAMP.@@@"), 0);
    if (half_written) HalfWrittenDataFile();
    old_copy_ = Bytes("CAMP.@@@");
  }
  // A new data file that has only its fresh header.
  void HalfWrittenDataFile() {
    std::vector<std::uint8_t> header = Bytes("CAMP.@@@");
    header.resize(characters::kCharacterRecordSize);
    header[0] = header[1] = header[2] = header[3] = 0xFF;
    header[4] = 0;
    memory_.SetContents("CAMP.DAT", header);
  }
  void Select(std::string_view keys) {
    ui.console.Type(keys);
    opening::SelectDatabase(ui.interface, engine_, database_);
  }
  characters::Database database_;
  std::vector<std::uint8_t> old_copy_;
};

TEST_F(InterruptedSortTest, OpeningOffersToRestoreTheCopyAndRebuildsTheIndexes) {
  for (const bool half_written : {false, true}) {
    SCOPED_TRACE(half_written ? "half-written data file" : "no data file");
    CutShortSort(half_written);
    ui.console.Type("CAMP\r");
    EXPECT_THROW(opening::SelectDatabase(ui.interface, engine_, database_),
                 ui::HeadlessConsole::ScriptExhausted);
    EXPECT_TRUE(ShownOnRow(17, "CAMP.@@@")) << Shown(17);
    EXPECT_TRUE(ShownOnRow(20, " Restore CAMP.DAT from CAMP.@@@? "));
    EXPECT_FALSE(ShownOnRow(20, "Create it?"));

    // Yes, then (beside a data file) a key for where the replaced one went.
    Select(half_written ? "CAMP\r\r " : "CAMP\r\r");
    EXPECT_TRUE(database_.DatabaseOpen);
    characters::CloseDatabase(engine_, database_);
    EXPECT_EQ(Records("CAMP.DAT"), kCast);
    EXPECT_EQ(IndexDisagreement("CAMP.DAT"), "");
    EXPECT_FALSE(Exists("CAMP.@@@"));
    EXPECT_EQ(Exists("CAMP.DAT.REPLACED"), half_written);
    // The next sort lets the replaced file go.
    SortDatabase(ui.interface, engine_, "CAMP.DAT", 'N');
    EXPECT_FALSE(Exists("CAMP.DAT.REPLACED"));
  }
}

TEST_F(InterruptedSortTest, ACopyHoldingFewerCharactersThanTheDataFileIsNotRestored) {
  for (const bool empty_copy : {true, false}) {
    SCOPED_TRACE(empty_copy ? "a copy of no records" : "a copy that is not a data file");
    memory_ = os::MemoryFileSystem{};
    MakeDatabase("CAMP.DAT", kCast);
    const std::vector<std::uint8_t> data = Bytes("CAMP.DAT");
    std::vector<std::uint8_t> copy(data.begin(), data.begin() + characters::kCharacterRecordSize);
    copy[0] = copy[1] = copy[2] = copy[3] = 0xFF;
    copy[4] = 0;
    if (!empty_copy) copy = {'n', 'o', 't', 'e', 's'};
    memory_.SetContents("CAMP.@@@", copy);
    Select("CAMP\r ");
    EXPECT_TRUE(ShownOnRow(19, "CAMP.@@@ cannot be restored: both files are kept."));
    EXPECT_TRUE(database_.DatabaseOpen);
    characters::CloseDatabase(engine_, database_);
    EXPECT_EQ(Bytes("CAMP.DAT"), data);
    EXPECT_EQ(Bytes("CAMP.@@@"), copy);
  }
}

// A data file that holds a character the copy lacks (added after the
// restore was declined, or changed) is never replaced by the copy, whatever
// the counts and even behind a damaged header; a copy that lacks nothing of
// it is offered.
TEST_F(InterruptedSortTest, TheCopyIsOfferedOnlyWhenItHoldsEveryCharacterOfTheDataFile) {
  const Character newbie{"Newbie", "Dwarf", "Fighter", "NPC", 1};
  const struct {
    const char* what;
    std::vector<Character> data;
    bool damaged_header;
    const char* row18;  // "" when offered
  } cases[] = {
      {"one added after a declined restore",
       {newbie},
       false,
       "CAMP.DAT holds 1 character that CAMP.@@@ lacks."},
      {"as many characters, one of them another",
       {kCast[0], newbie},
       false,
       "CAMP.DAT holds 1 character that CAMP.@@@ lacks."},
      {"behind a damaged header",
       {newbie},
       true,
       "CAMP.DAT is damaged; it holds 1 character that CAMP.@@@ lacks."},
      {"part of the copy's characters", {kCast[1]}, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    memory_ = os::MemoryFileSystem{};
    MakeDatabase("OLD.DAT", kCast);
    ASSERT_EQ(memory_.Rename("OLD.DAT", "CAMP.@@@"), 0);
    MakeDatabase("CAMP.DAT", c.data);
    if (c.damaged_header) {
      std::vector<std::uint8_t> data = Bytes("CAMP.DAT");
      std::fill(data.begin(), data.begin() + 8, 0x55);
      memory_.SetContents("CAMP.DAT", data);
    }
    const std::vector<std::uint8_t> data = Bytes("CAMP.DAT");
    const characters::SortCopyFindings found = characters::InspectSortCopy(memory_, "CAMP.DAT");
    EXPECT_EQ(found.Restorable(), *c.row18 == '\0');
    ui.console.Type("CAMP\r");
    EXPECT_THROW(opening::SelectDatabase(ui.interface, engine_, database_),
                 ui::HeadlessConsole::ScriptExhausted);
    if (*c.row18 == '\0') {
      EXPECT_TRUE(ShownOnRow(18, "CAMP.DAT holds 1 character, all of them in CAMP.@@@."))
          << Shown(18);
      EXPECT_TRUE(ShownOnRow(20, " Restore CAMP.DAT from CAMP.@@@? "));
    } else {
      EXPECT_TRUE(ShownOnRow(18, c.row18)) << Shown(18);
      EXPECT_TRUE(ShownOnRow(19, "CAMP.@@@ cannot be restored: both files are kept."));
    }
    characters::CloseDatabase(engine_, database_);
    EXPECT_EQ(Bytes("CAMP.DAT"), data);
  }
}

// Each restore keeps the data file it replaced under a name of its own; a
// sort that goes through lets them all go.
TEST_F(InterruptedSortTest, ASecondRestoreKeepsTheFirstRestoresReplacedFile) {
  CutShortSort(true);
  Select("CAMP\r\r ");
  characters::CloseDatabase(engine_, database_);
  const std::vector<std::uint8_t> first_replaced = Bytes("CAMP.DAT.REPLACED");
  ASSERT_EQ(memory_.Rename("CAMP.DAT", "CAMP.@@@"), 0);
  HalfWrittenDataFile();
  Select("CAMP\r\r ");
  EXPECT_TRUE(database_.DatabaseOpen);
  characters::CloseDatabase(engine_, database_);
  EXPECT_EQ(Records("CAMP.DAT"), kCast);
  EXPECT_EQ(Bytes("CAMP.DAT.REPLACED"), first_replaced);
  EXPECT_TRUE(Exists("CAMP.DAT.REPLACED-2"));
  SortDatabase(ui.interface, engine_, "CAMP.DAT", 'N');
  EXPECT_FALSE(Exists("CAMP.DAT.REPLACED"));
  EXPECT_FALSE(Exists("CAMP.DAT.REPLACED-2"));
}

// Another program holds the database (a sort of its own still running):
// nothing is moved.
TEST_F(InterruptedSortTest, ARestoreWhileAnotherProgramHoldsTheDatabaseMovesNothing) {
  CutShortSort(true);
  const std::vector<std::uint8_t> data = Bytes("CAMP.DAT");
  characters::DatabaseLock held;
  ASSERT_EQ(held.Acquire(memory_, "CAMP.DAT"), characters::LockOutcome::kTaken);
  EXPECT_EQ(characters::RestoreSortCopy(engine_, "CAMP.DAT").result,
            characters::RestoreResult::kHeldElsewhere);
  EXPECT_EQ(Bytes("CAMP.DAT"), data);
  EXPECT_EQ(Bytes("CAMP.@@@"), old_copy_);
  EXPECT_FALSE(Exists("CAMP.DAT.REPLACED"));
}

TEST_F(InterruptedSortTest, DecliningLeavesTheCopyAndCreatesNothing) {
  CutShortSort(false);
  Select("CAMP\rN\r");
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_FALSE(Exists("CAMP.DAT"));
  EXPECT_EQ(Bytes("CAMP.@@@"), old_copy_);
}

TEST_F(InterruptedSortTest, DecliningBesideADataFileOpensItWithIndexesBuiltFromIt) {
  CutShortSort(true);
  // No restore; then yes to the rebuild of the indexes, which name the
  // records of the copy.
  Select("CAMP\rN\r\r");
  EXPECT_TRUE(database_.DatabaseOpen);
  characters::CloseDatabase(engine_, database_);
  EXPECT_EQ(Records("CAMP.DAT"), std::vector<Character>{});
  EXPECT_EQ(IndexDisagreement("CAMP.DAT"), "");
  EXPECT_EQ(Bytes("CAMP.@@@"), old_copy_);
}

}  // namespace
}  // namespace sortx::testing
