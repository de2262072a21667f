// The character store keeps each record and its four keys together: after
// every change, flushed, the index files are sound and hold exactly the keys
// of the live records.
#include "characters/character_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "characters/character_keys.h"
#include "db/fatal_display.h"
#include "db/index_checker.h"
#include "tests/characters/database_fixture.h"

namespace characters::testing {
namespace {

// The store is built with the fixture, before SetUp opens the database, and the failure test goes
// on using it after closing and reopening, so it must work on whatever database_ holds at the time
// of a call.
class CharacterStoreTest : public DatabaseTest {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT")); }

  static CharacterRecord Character(const std::string& name, const std::string& race,
                                   const std::string& class_name, const std::string& status) {
    CharacterRecord record = NewCharacter();
    record.Name.Assign(name);
    record.Race.Assign(race);
    record.Class.Assign(class_name);
    record.PCStatus.Assign(status);
    return record;
  }

  // Flushes, then checks every index file on disk against `live`.
  void ExpectFilesAgree(const std::map<std::int32_t, CharacterRecord>& live) {
    store.Flush();
    std::vector<std::int32_t> visited;
    store.ForEachLive([&](std::int32_t rec_no, const CharacterRecord& record) {
      visited.push_back(rec_no);
      // live.at throws for a record number the map lacks, so a deleted record that is still
      // visited fails the test; the size comparison after the walk catches one that was left out.
      EXPECT_EQ(record, live.at(rec_no));
    });
    EXPECT_EQ(visited.size(), live.size());
    for (int k = 0; k < kIndexCount; ++k) {
      std::vector<db::IndexEntry> expected;
      for (const auto& [rec_no, record] : live) expected.emplace_back(KeysOf(record)[k], rec_no);
      // The map runs by record number, the index by key and then record number: HERO 10 of record
      // 11 comes before HERO 2 of record 3.
      std::sort(expected.begin(), expected.end());
      const IndexDefinition& definition = kIndexDefinitions[k];
      const db::IndexCheck check = db::CheckIndexFile(
          Bytes(database_.IndexFileNames[k]), definition.key_length, definition.allow_duplicates);
      EXPECT_EQ(check.error, "") << definition.extension;
      EXPECT_EQ(check.entries, expected) << definition.extension;
    }
  }

  CharacterStore store{engine_, database_};
};

// Names in `live` must differ by more than case, because ExpectFilesAgree expects a name key for
// each record and a second holder of a name gets none.
TEST_F(CharacterStoreTest, AddReplaceAndDeleteKeepTheIndexesInStep) {
  std::map<std::int32_t, CharacterRecord> live;
  // Enough characters to split the pages of every index.
  for (int i = 0; i < 60; ++i) {
    const CharacterRecord record = Character("Hero " + std::to_string(i), i % 2 ? "Elf" : "Human",
                                             i % 3 ? "Mage" : "Thief", i % 4 ? "NPC" : "PC");
    live[store.Add(record)] = record;
  }
  ExpectFilesAgree(live);
  // Record numbers start at 1, so Hero 7, the eighth one added, is record 8; the lower-case
  // spelling finds it because keys are folded to upper case.
  EXPECT_EQ(store.FindName("hero 7"), std::optional<std::int32_t>(8));
  EXPECT_EQ(store.FindName("Nobody"), std::nullopt);

  // Replace: a new race and class, then a name differing only in case.
  for (std::int32_t rec_no : {3, 30, 59}) {
    CharacterRecord record = live[rec_no];
    // Taken before the fields change, since afterwards KeysOf would give the new keys instead of
    // those in the indexes.
    const CharacterKeys old_keys = KeysOf(record);
    record.Race.Assign("Dwarf");
    record.Class.Assign("Ranger");
    store.Replace(rec_no, old_keys, record);
    live[rec_no] = record;
  }
  CharacterRecord renamed = live[5];
  const CharacterKeys old_keys = KeysOf(renamed);
  renamed.Name.Assign("HERO 4");  // the same key as before
  store.Replace(5, old_keys, renamed);
  live[5] = renamed;
  EXPECT_EQ(store.Read(5), renamed);
  ExpectFilesAgree(live);

  // Delete every other character, then add new ones into the freed slots.
  for (std::int32_t rec_no = 1; rec_no <= 60; rec_no += 2) {
    // Frees the odd slots 1 to 59 and leaves the 30 even ones. The keys are read before the erase,
    // as live[rec_no] afterwards would insert a blank record.
    store.Delete(rec_no, KeysOf(live[rec_no]));
    live.erase(rec_no);
  }
  ExpectFilesAgree(live);
  for (int i = 0; i < 5; ++i) {
    const CharacterRecord record = Character("New " + std::to_string(i), "Gnome", "Bard", "PC");
    const std::int32_t rec_no = store.Add(record);
    EXPECT_EQ(rec_no % 2, 1) << "a freed slot is used again";
    live[rec_no] = record;
  }
  ExpectFilesAgree(live);
}

TEST_F(CharacterStoreTest, ASecondCharacterOfOneNameGetsNoNameKey) {
  store.Add(Character("Bob", "Elf", "Mage", "PC"));
  const std::int32_t second = store.Add(Character("BOB", "Orc", "Thief", "NPC"));
  store.Flush();
  const db::IndexCheck names = db::CheckIndexFile(Bytes(database_.IndexFileNames[0]), 30, false);
  // Bob and BOB fold to one key and this index takes no duplicates, so the first record keeps the
  // entry; the second still has its race key below.
  EXPECT_EQ(names.entries, (std::vector<db::IndexEntry>{{"BOB", 1}}));
  const db::IndexCheck races = db::CheckIndexFile(Bytes(database_.IndexFileNames[1]), 20, true);
  EXPECT_EQ(races.entries, (std::vector<db::IndexEntry>{{"ELF", 1}, {"ORC", second}}));
}

}  // namespace
}  // namespace characters::testing

namespace characters::testing {
namespace {

// Keeps row 21 of the fatal window: what it says is already on the disk.
class NoteDisplay : public db::FatalDisplay {
 public:
  void Beep(int, int) override {}
  void PutText(int, int row, std::string_view text, int, int) override {
    if (row == 21) note = text;
  }
  void MoveCursor(int, int) override {}
  void WaitKey() override {}
  void RestoreTerminal() override {}
  std::string note;
};

TEST_F(CharacterStoreTest, AFailureAfterTheDataSyncSaysTheChangeIsSavedAndOnlyThen) {
  CloseDatabase(engine_, database_);
  int saved_notes = 0;
  for (int n = 1;; ++n) {
    SCOPED_TRACE("write " + std::to_string(n));
    for (const char* name :
         {"CAMP.DAT", "CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX", "CAMP.CHG"})
      std::filesystem::remove(name);
    ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
    NoteDisplay display;
    engine_.Display = &display;
    store.Add(Character("Ivo", "Human", "Thief", "PC"));
    // Armed after Add, so that the writes of Flush are the ones to fail. Each round fails a later
    // write, until a round meets no fault and ends the loop.
    faulty_.FailNth(os::IoKind::kWrite, n);
    const bool ended = EndsProgram([&] { store.Flush(); });
    const bool hit = faulty_.FaultHit();
    faulty_.ClearFaults();
    // The display lives for this round only, so the engine must not keep a pointer to it.
    engine_.Display = nullptr;
    db::StartEngine(engine_);
    if (!hit) {
      EXPECT_FALSE(ended);
      CloseDatabase(engine_, database_);
      break;
    }
    ui.console.Type("x");  // the notice of a change cut short
    ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
    const bool on_disk = CharacterStore(engine_, database_).FindName("Ivo").has_value();
    CloseDatabase(engine_, database_);
    // A note requires the record on disk; a round without one requires nothing, as the record may
    // have got there before the failure.
    if (!display.note.empty()) {
      ++saved_notes;
      EXPECT_TRUE(on_disk);
    }
    ASSERT_LT(n, 50);
  }
  // Without this the test would pass even if no note was ever shown.
  EXPECT_GT(saved_notes, 0);
}

}  // namespace
}  // namespace characters::testing
