/*
 * Runs the browse on scripted keys and checks that the files it leaves agree with each other. A
 * test stores characters, flushes them, types its keys and then runs the browse; the agreement
 * check reads the bytes of the index files, so it needs the changes flushed first.
 */
#include "tests/browse/browse_fixture.h"

#include <algorithm>
#include <vector>

#include "browse/search_and_browse.h"
#include "characters/character_store.h"
#include "db/index_checker.h"

namespace browse::testing {

void BrowseTest::Flush() { characters::CharacterStore(engine, database).Flush(); }

bool BrowseTest::Browse() {
  try {
    SearchAndBrowse(browse);
  } catch (const ui::HeadlessConsole::ScriptExhausted&) {
    // Windows the browse had opened can still be open here; a test that runs it again closes them
    // first.
    return false;
  }
  return true;
}

void BrowseTest::ExpectFilesAgree() {
  std::vector<db::IndexEntry> expected[characters::kIndexCount];
  for (const auto& [number, record] : Records()) {
    const characters::CharacterKeys keys = characters::KeysOf(record);
    for (int k = 0; k < characters::kIndexCount; ++k) expected[k].emplace_back(keys[k], number);
  }
  for (int k = 0; k < characters::kIndexCount; ++k) {
    const characters::IndexDefinition& definition = characters::kIndexDefinitions[k];
    const auto bytes = files.Contents(database.IndexFileNames[k]);
    ASSERT_TRUE(bytes) << database.IndexFileNames[k];
    const db::IndexCheck check =
        db::CheckIndexFile(*bytes, definition.key_length, definition.allow_duplicates);
    EXPECT_EQ(check.error, "") << definition.extension;
    // Records are visited by number, while the index entries are compared in key order.
    std::sort(expected[k].begin(), expected[k].end());
    EXPECT_EQ(check.entries, expected[k]) << definition.extension;
  }
}

}  // namespace browse::testing
