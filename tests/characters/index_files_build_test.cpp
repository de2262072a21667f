/*
 * Compares the indexes made in one go by the rebuild with those made by adding the keys of the
 * live records one at a time. A seeded generator fills a data file without keys, the slow way
 * gives the expected entries, and the rebuild then has to reproduce them both in the files' bytes
 * and in a walk through the engine. The same build is also run on a data file and index files
 * opened by hand, and with a read that fails.
 */
#include "characters/index_files_build.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "characters/character_store.h"
#include "characters/rebuild_indexes.h"
#include "db/index_checker.h"
#include "tests/characters/database_fixture.h"

namespace characters::testing {
namespace {

using Entries = std::vector<db::IndexEntry>;
using AllEntries = std::array<Entries, kIndexCount>;

class IndexFilesBuildTest : public DatabaseTest {
 protected:
  // A database of `count` characters made from `seed`: names drawn from a
  // pool so that some repeat (in another case, or equal only in their first
  // 30 characters), every seventh record deleted.
  void MakeDatabase(const std::string& name, int count, unsigned seed) {
    ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, name));
    std::mt19937 random(seed);
    const char* races[] = {"Human", "Elf", "Dwarf", "half-elf", "Gnome"};
    const char* classes[] = {"Fighter", "Mage", "cleric", "Thief", "Ranger", "Bard", "Monk"};
    const char* statuses[] = {"PC", "NPC", "npc"};
    // With 3000 characters the pool has 1501 names, so some must repeat; the added 1 keeps the
    // modulo below from dividing by zero when the pool would be empty.
    const int pool = count / 2 + 1;
    for (int i = 0; i < count; ++i) {
      std::string character = "Hero number " + std::to_string(random() % pool);
      // "Hero number " is 12 characters long, so substr(12) keeps just the digits and the name
      // differs from its twin only in case.
      if (random() % 2) character = "HERO NUMBER " + character.substr(12);
      if (random() % 5 == 0) character = std::string(30, 'X') + character;
      const std::int32_t rec_no = AddCharacter(character, races[random() % 5],
                                               classes[random() % 7], statuses[random() % 3]);
      if (rec_no % 7 == 0) db::DeleteRec(engine_, database_.CharacterFile, rec_no);
    }
    db::FlushFile(engine_, database_.CharacterFile);
  }

  // Leaves four empty indexes under the names of the open database, ready to be filled. An index
  // has to be closed before its file is made anew.
  void RemakeIndexes() {
    for (int k = 0; k < kIndexCount; ++k) {
      db::CloseIndex(engine_, database_.Index(k));
      db::MakeIndex(engine_, database_.Index(k), database_.IndexFileNames[k],
                    kIndexDefinitions[k].key_length, kIndexDefinitions[k].allow_duplicates);
    }
  }

  // The four index files as the checker reads them; every one must be sound.
  AllEntries CheckedEntries() {
    AllEntries all;
    for (int k = 0; k < kIndexCount; ++k) {
      // The checker reads the file's bytes, so pages still held in memory must be written out
      // first.
      db::FlushIndex(engine_, database_.Index(k));
      const db::IndexCheck check =
          db::CheckIndexFile(Bytes(database_.IndexFileNames[k]), kIndexDefinitions[k].key_length,
                             kIndexDefinitions[k].allow_duplicates);
      EXPECT_EQ(check.error, "") << database_.IndexFileNames[k];
      all[k] = check.entries;
    }
    return all;
  }

  // The indexes as adding every live record's keys one by one makes them.
  AllEntries BuiltKeyByKey() {
    RemakeIndexes();
    CharacterStore store(engine_, database_);
    store.ForEachLive([this](std::int32_t rec_no, const CharacterRecord& record) {
      CharacterKeys keys = KeysOf(record);
      // A name that is already in the name index gets no second key, so the first record to bring
      // it keeps it; the other three indexes accept repeated keys.
      for (int k : {0, 1, 3, 2}) db::AddKey(engine_, database_.Index(k), rec_no, keys[k]);
    });
    return CheckedEntries();
  }

  // Reads the index from its first key to its last through the engine. The loop ends when NextKey
  // clears engine_.OK, so OK is false afterwards and says nothing about an error.
  Entries Walk(db::IndexFile& index) {
    Entries entries;
    db::ResetKeyPosition(index);
    std::int32_t rec_no = 0;
    std::string key;
    for (db::NextKey(engine_, index, rec_no, key); engine_.OK;
         db::NextKey(engine_, index, rec_no, key)) {
      entries.emplace_back(key, rec_no);
    }
    return entries;
  }
};

TEST_F(IndexFilesBuildTest, TheRebuildGivesWhatAddingKeyByKeyGives) {
  for (const int count : {0, 1, 25, 26, 27, 3000}) {
    SCOPED_TRACE(count);
    // Each size has its own file and seed, for example C25.DAT with seed 42. Nothing here closes
    // the previous database, so that is left to the next open.
    MakeDatabase("C" + std::to_string(count) + ".DAT", count, 17 + count);
    // The expected entries are taken before the rebuild, because the rebuild replaces the same
    // four files.
    const AllEntries expected = BuiltKeyByKey();

    RebuildIndexes(ui.interface, engine_, database_);

    const AllEntries got = CheckedEntries();
    for (int k = 0; k < kIndexCount; ++k) {
      EXPECT_EQ(got[k], expected[k]) << database_.IndexFileNames[k];
      EXPECT_EQ(Walk(database_.Index(k)), expected[k]);
    }
    CharacterStore store(engine_, database_);
    // The names looked up are the index keys themselves, upper-cased and cut to the key length,
    // and must lead back to the same records.
    for (const auto& [name, rec_no] : expected[0]) EXPECT_EQ(store.FindName(name), rec_no);
    if (count == 3000) {
      // The pool makes names repeat, so some live records have no name key.
      EXPECT_LT(expected[0].size(), expected[1].size());
    }
  }
}

TEST_F(IndexFilesBuildTest, BuildsTheIndexesOfAnotherDataFile) {
  MakeDatabase("CAMP.DAT", 40, 3);
  const AllEntries expected = BuiltKeyByKey();
  CloseDatabase(engine_, database_);

  // As the sort does with the data file it wrote: its own files, not the
  // open database's.
  db::DataFile data;
  db::OpenFile(engine_, data, "CAMP.DAT", kCharacterRecordSize);
  std::array<db::IndexFile, kIndexCount> indexes;
  // The targets are only pointers into the array above, which has to outlive the build.
  IndexTargets targets;
  for (int k = 0; k < kIndexCount; ++k) {
    db::MakeIndex(engine_, indexes[k], "OTHER" + std::string(kIndexDefinitions[k].extension),
                  kIndexDefinitions[k].key_length, kIndexDefinitions[k].allow_duplicates);
    targets[k] = &indexes[k];
  }
  BuildIndexFiles(engine_, data, targets);
  for (int k = 0; k < kIndexCount; ++k) {
    // The bytes are read while the indexes are still open and without a flush, so the build itself
    // must have written every page.
    const db::IndexCheck check =
        db::CheckIndexFile(Bytes("OTHER" + std::string(kIndexDefinitions[k].extension)),
                           kIndexDefinitions[k].key_length, kIndexDefinitions[k].allow_duplicates);
    EXPECT_EQ(check.error, "");
    EXPECT_EQ(check.entries, expected[k]);
    db::CloseIndex(engine_, indexes[k]);
  }
  db::CloseFile(engine_, data);
}

TEST_F(IndexFilesBuildTest, AnUnreadableRecordEndsTheProgram) {
  MakeDatabase("CAMP.DAT", 30, 4);
  RemakeIndexes();
  // Armed only after the database and its empty indexes are made, so the read that fails is the
  // first one of the build.
  faulty_.FailNth(os::IoKind::kRead, 1);
  EXPECT_TRUE(EndsProgram([&] {
    // The targets stand in the order of kIndexDefinitions: name, race, class, status.
    BuildIndexFiles(engine_, database_.CharacterFile,
                    {&database_.NameIndex, &database_.RaceIndex, &database_.ClassIndex,
                     &database_.StatusIndex});
  }));
  EXPECT_EQ(engine_.DbErrorCode, 100);
}

}  // namespace
}  // namespace characters::testing
