// The sort at its item limit: 32,767 live records sort (in memory), one more
// is refused with its message and the data file is left as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "characters/character_record.h"
#include "characters/database.h"
#include "db/data_file.h"
#include "opening/screen_open_decisions.h"
#include "sortx/sort_and_extract.h"
#include "testing/headless_console.h"
#include "tests/sortx/sortx_fixture.h"

namespace sortx::testing {
namespace {

constexpr int kItemLimit = 32767;

class SortLimitTest : public SortxTest {
 protected:
  // CAMP.DAT with `count` live records named "Hero NNNNN", in descending
  // order, and empty indexes (the sort builds its own).
  void MakeLargeDatabase(int count) {
    characters::Database database;
    ASSERT_TRUE(opening::OpenDatabase(ui.interface, engine_, database, "CAMP.DAT"));
    characters::CharacterRecord record = characters::NewCharacter();
    for (int i = count; i >= 1; --i) {
      record.Name.Assign(HeroName(i));
      std::int32_t rec_no = 0;
      db::AddRec(engine_, database.CharacterFile, rec_no, characters::EncodeRecord(record));
    }
    characters::CloseDatabase(engine_, database);
  }
  static std::string HeroName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "Hero %05d", number);
    return name;
  }
};

TEST_F(SortLimitTest, TheLargestSortableDatabaseSortsWhole) {
  MakeLargeDatabase(kItemLimit);
  ui.console.Type("snq");
  SortAndExtract(ui.interface, engine_, "CAMP.DAT");
  const std::vector<Character> records = Records("CAMP.DAT");
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kItemLimit));
  EXPECT_EQ(records.front().name, HeroName(1));
  EXPECT_EQ(records.back().name, HeroName(kItemLimit));
  EXPECT_EQ(IndexDisagreement("CAMP.DAT"), "");
  EXPECT_FALSE(Exists("CAMP.@@@"));
  EXPECT_FALSE(Exists("SOWRK.$$$"));
}

TEST_F(SortLimitTest, OneRecordMoreIsRefusedAndNothingChanges) {
  MakeLargeDatabase(kItemLimit + 1);
  const std::vector<std::uint8_t> before = Bytes("CAMP.DAT");
  ui.console.Type("sn");
  EXPECT_THROW(SortAndExtract(ui.interface, engine_, "CAMP.DAT"),
               ui::HeadlessConsole::ScriptExhausted);
  EXPECT_TRUE(ShownOnRow(12, "Error:  can only sort 64K intems.  Use LSort"));
  EXPECT_EQ(Bytes("CAMP.DAT"), before);
  EXPECT_FALSE(Exists("CAMP.@@@"));
  EXPECT_FALSE(Exists("SOWRK.$$$"));
}

}  // namespace
}  // namespace sortx::testing
