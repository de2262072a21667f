#include "opening/interrupted_sort.h"

#include <gtest/gtest.h>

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
