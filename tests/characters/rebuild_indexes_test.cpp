/*
 * Runs RebuildIndexes on a small database and reads the indexes back to see that they follow the
 * data file alone. The fixture opens CAMP.DAT before each test; a test then adds or deletes
 * records, may plant keys that match no live record, rebuilds, and compares what Walk returns with
 * the expected keys in order. The remaining tests cover reopening from disk, equal names and the
 * case of no open database.
 */
#include "characters/rebuild_indexes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/characters/database_fixture.h"

namespace characters::testing {
namespace {

using Entries = std::vector<std::pair<std::string, std::int32_t>>;

class RebuildIndexesTest : public DatabaseTest {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT")); }

  // Every (key, record number) of an index in index order.
  Entries Walk(db::IndexFile& index) {
    // The position is reset first, so a walk starts at the lowest key whatever was done with the
    // index before. The end shows itself as engine_.OK turning false, which therefore stays false
    // when Walk returns.
    Entries entries;
    db::ResetKeyPosition(index);
    for (;;) {
      std::int32_t rec_no = 0;
      std::string key;
      db::NextKey(engine_, index, rec_no, key);
      if (!engine_.OK) return entries;
      entries.emplace_back(key, rec_no);
    }
  }

  void AddStaleKey(db::IndexFile& index, std::int32_t rec_no, std::string key) {
    db::AddKey(engine_, index, rec_no, key);
  }
};

TEST_F(RebuildIndexesTest, IndexesHoldExactlyTheKeysOfTheLiveRecords) {
  const std::int32_t ivo = AddCharacter("Ivo", "Human", "Thief", "PC");
  const std::int32_t gone = AddCharacter("Gone", "Orc", "Fighter", "NPC");
  const std::int32_t mara = AddCharacter("mara of the vale", "half-elf", "Ranger", "pc");
  const std::int32_t brun = AddCharacter("Brun", "Human", "thief", "NPC");
  const std::int32_t also_gone = AddCharacter("Zed", "Dwarf", "Cleric", "NPC");
  // Both deletions come after the last AddCharacter, so all five record numbers are handed out
  // before any record is freed.
  db::DeleteRec(engine_, database_.CharacterFile, gone);
  db::DeleteRec(engine_, database_.CharacterFile, also_gone);
  // Keys that are out of step with the data file are thrown away.
  AddStaleKey(database_.NameIndex, gone, "GONE");
  AddStaleKey(database_.RaceIndex, 77, "TROLL");
  // Flushing puts the deletions on disk before the bytes are read; otherwise a later write of them
  // could look like a change made by the rebuild.
  db::FlushFile(engine_, database_.CharacterFile);
  const std::vector<std::uint8_t> data = Bytes("CAMP.DAT");

  RebuildIndexes(ui.interface, engine_, database_);

  EXPECT_EQ(Walk(database_.NameIndex),
            (Entries{{"BRUN", brun}, {"IVO", ivo}, {"MARA OF THE VALE", mara}}));
  // Keys are upper-cased, and equal keys follow each other in the order the records were added:
  // ivo before brun.
  EXPECT_EQ(Walk(database_.RaceIndex),
            (Entries{{"HALF-ELF", mara}, {"HUMAN", ivo}, {"HUMAN", brun}}));
  EXPECT_EQ(Walk(database_.ClassIndex),
            (Entries{{"RANGER", mara}, {"THIEF", ivo}, {"THIEF", brun}}));
  EXPECT_EQ(Walk(database_.StatusIndex), (Entries{{"NPC", brun}, {"PC", ivo}, {"PC", mara}}));
  EXPECT_EQ(Bytes("CAMP.DAT"), data);
  EXPECT_EQ(ui.interface.OpenWindows(), 0);
  const ShownText window[] = {
      {10, 8, "\xDA", ui::kWhite, ui::kMagenta},
      {70, 11, "\xD9", ui::kWhite, ui::kMagenta},
      {31, 9, "Summoning indexes!", ui::kLightCyan, ui::kMagenta},
      {33, 10, "[ Please wait ]", ui::kWhite, ui::kMagenta},
  };
  for (const ShownText& text : window) ExpectShown(text);
}

TEST_F(RebuildIndexesTest, RebuiltIndexesAreOnDiskAfterReopening) {
  const std::int32_t ivo = AddCharacter("Ivo", "Human", "Thief", "PC");
  RebuildIndexes(ui.interface, engine_, database_);
  // Closing and opening again makes the walks below read what was stored in the files, not what
  // the rebuild left in memory.
  CloseDatabase(engine_, database_);
  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  EXPECT_EQ(Walk(database_.NameIndex), (Entries{{"IVO", ivo}}));
  EXPECT_EQ(Walk(database_.StatusIndex), (Entries{{"PC", ivo}}));
}

// "Ivo" and "IVO" give the same key, and the name index holds a key once, so the first record
// keeps it. The other three indexes accept equal keys and list both records.
TEST_F(RebuildIndexesTest, ALaterEqualNameGetsNoNameKeyButItsOtherKeys) {
  const std::int32_t first = AddCharacter("Ivo", "Human", "Thief", "PC");
  const std::int32_t second = AddCharacter("IVO", "Elf", "Mage", "NPC");
  RebuildIndexes(ui.interface, engine_, database_);
  EXPECT_EQ(Walk(database_.NameIndex), (Entries{{"IVO", first}}));
  EXPECT_EQ(Walk(database_.RaceIndex), (Entries{{"ELF", second}, {"HUMAN", first}}));
  EXPECT_EQ(Walk(database_.ClassIndex), (Entries{{"MAGE", second}, {"THIEF", first}}));
  EXPECT_EQ(Walk(database_.StatusIndex), (Entries{{"NPC", second}, {"PC", first}}));
}

TEST_F(RebuildIndexesTest, OnlyDeletedRecordsGiveEmptyIndexes) {
  db::DeleteRec(engine_, database_.CharacterFile, AddCharacter("Ivo", "Human", "Thief", "PC"));
  // The planted key makes sure that the name index has something to lose.
  AddStaleKey(database_.NameIndex, 1, "IVO");
  RebuildIndexes(ui.interface, engine_, database_);
  for (int k = 0; k < kIndexCount; ++k) EXPECT_TRUE(Walk(database_.Index(k)).empty());
}

TEST_F(RebuildIndexesTest, NothingHappensWhenNoDatabaseIsChosen) {
  CloseDatabase(engine_, database_);
  // With the index file gone, a rebuild that went ahead after the answer N would show itself by
  // creating it again.
  std::filesystem::remove("CAMP.NDX");
  ui.console.Type("N\r");
  RebuildIndexes(ui.interface, engine_, database_);
  EXPECT_TRUE(ui.console.ScriptDone());
  EXPECT_FALSE(std::filesystem::exists("CAMP.NDX"));
  EXPECT_FALSE(database_.DatabaseOpen);
}

}  // namespace
}  // namespace characters::testing
