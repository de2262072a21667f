/*
 * Checks db::BuildIndex, which makes a whole index from a list of entries, against the index that
 * single adds produce. Generated entries with repeated and overlong keys go into both kinds of
 * index, and the results are compared by parsing the file bytes and by walks and lookups through
 * the engine. Other tests pin down which repeats are kept, how many pages small trees take, later
 * changes to a built index, fatal errors and the number of syncs. BuildIndex needs an index that
 * has been made and is still empty.
 */
#include "db/index_bulk_build.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/db/index_fixture.h"

namespace db_test {
namespace {

// Entries as a rebuild gathers them: record numbers 1 … count in order,
// keys drawn from `distinct` values (so some repeat), some of them longer
// than the key length.
std::vector<Entry> GatheredEntries(int count, int distinct, unsigned seed) {
  // The raw generator output is used without a distribution, so a seed gives the same entries on
  // every platform.
  std::mt19937 random(seed);
  std::vector<Entry> entries;
  for (int rec = 1; rec <= count; ++rec) {
    std::string key = NumberedKey(static_cast<int>(random() % distinct), 5);
    // The suffix alone has 42 characters, more than the longest key length used here (30), so
    // these keys must be cut to fit.
    if (random() % 4 == 0) key += "-A-KEY-TOO-LONG-FOR-ANY-INDEX-OF-THIS-FILE";
    entries.emplace_back(key, rec);
  }
  return entries;
}

// The same entries in two indexes of one shape: one built key by key in
// the order given, one built bottom-up.
struct BuiltPair {
  // Entries arrive in record order, so in a unique index the key-by-key side keeps the lowest
  // record of a repeated key. That is the rule BuildIndex has to match.
  BuiltPair(int key_len, bool dups, const std::vector<Entry>& entries)
      : one_by_one(key_len, dups, "ONE.NDX"), bulk(key_len, dups, "BULK.NDX") {
    // The result of Add is ignored on purpose: without duplicates, a repeated key is refused.
    for (const Entry& entry : entries) one_by_one.Add(entry.first, entry.second);
    db::BuildIndex(bulk.engine(), bulk.index, entries);
  }
  IndexFixture one_by_one;
  IndexFixture bulk;
};

struct Shape {
  int key_len;
  bool dups;
};
// Length 3 forces heavy cutting, so keys that differed when generated can become equal in the
// index; with duplicates allowed, the record number then decides their order.
constexpr Shape kShapes[] = {{30, false}, {20, true}, {3, true}};

TEST(IndexBulkBuildTest, GivesTheEntriesOfTheKeyByKeyBuildInASoundTree) {
  for (const Shape shape : kShapes) {
    // The counts surround the page limit: 26 entries fill one page, 27 need a split, and 53 is two
    // full leaves of 26 plus the entry between them.
    for (const int count : {0, 1, 25, 26, 27, 28, 53, 100, 600, 5000}) {
      // The second choice averages about three entries a number (600 entries draw from 201). The
      // +1 keeps the divisor above zero when count / 3 is 0.
      for (const int distinct : {count + 1, count / 3 + 1}) {
        SCOPED_TRACE(testing::Message() << "key length " << shape.key_len << ", " << count
                                        << " entries of " << distinct << " keys");
        BuiltPair built(shape.key_len, shape.dups, GatheredEntries(count, distinct, count));
        const IndexCheck expected = built.one_by_one.FlushAndCheck();
        ASSERT_EQ(expected.error, "");
        // Read without a flush first, so this passes only if BuildIndex has written the complete
        // tree itself.
        const IndexCheck got =
            CheckIndexFile(built.bulk.harness.FileBytes("BULK.NDX"), shape.key_len, shape.dups);
        ASSERT_EQ(got.error, "");
        EXPECT_EQ(got.entries, expected.entries);
        EXPECT_EQ(got.free_pages, 0);
        EXPECT_EQ(built.bulk.Walk(), expected.entries);
      }
    }
  }
}

// The input is unsorted, so BuildIndex has to do the ordering. IVO comes with 9, 2 and 5 and keeps
// 2.
TEST(IndexBulkBuildTest, TheLowestRecordNumberKeepsARepeatedNameWhateverTheOrderGiven) {
  IndexFixture names(30, false);
  db::BuildIndex(names.engine(), names.index,
                 {{"IVO", 9}, {"BRUN", 4}, {"IVO", 2}, {"IVO", 5}, {"BRUN", 4}});
  EXPECT_EQ(names.Walk(), (std::vector<Entry>{{"BRUN", 4}, {"IVO", 2}}));
  // With duplicates allowed, only an identical pair of key and record collapses: ELF 3 is given
  // twice and stored once, so five inputs leave four entries.
  IndexFixture races(20, true);
  db::BuildIndex(races.engine(), races.index,
                 {{"ELF", 12}, {"ELF", 3}, {"ELF", 7}, {"ELF", 3}, {"DWARF", 8}});
  EXPECT_EQ(races.Walk(), (std::vector<Entry>{{"DWARF", 8}, {"ELF", 3}, {"ELF", 7}, {"ELF", 12}}));
}

// Small trees have the shape the page limits and the fill give: up to 26
// entries one root page, 27 a root over two leaves of 13, 45 two leaves of
// kBulkPageItems (22) and 46 three leaves.
TEST(IndexBulkBuildTest, SmallTreesTakeTheFewestPagesTheLimitsAllow) {
  struct Case {
    int count;
    int depth;
    int pages;
  };
  // Pages include the root. 45 is 22 + 1 + 22, three pages; 46 needs a third leaf, and its two
  // separators leave 44 entries for the leaves, enough for the minimum of 13 in each.
  for (const Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{26, 1, 1}, Case{27, 2, 3}, Case{45, 2, 3},
                       Case{46, 2, 4}}) {
    SCOPED_TRACE(c.count);
    IndexFixture index(30, false);
    // Drawing from about a million numbers keeps repeats unlikely; a dropped repeat would turn the
    // case of 27 into one of 26 and change the shape.
    db::BuildIndex(index.engine(), index.index, GatheredEntries(c.count, 1 << 20, 3));
    const IndexCheck check = CheckIndexFile(index.harness.FileBytes(index.name), 30, false);
    ASSERT_EQ(check.error, "");
    EXPECT_EQ(check.depth, c.depth);
    EXPECT_EQ(check.tree_pages, c.pages);
  }
}

TEST(IndexBulkBuildTest, LookupsAndWalksMatchTheKeyByKeyBuildFor100000Entries) {
  const std::vector<Entry> entries = GatheredEntries(100000, 60000, 11);
  BuiltPair built(30, false, entries);
  const IndexCheck expected = built.one_by_one.FlushAndCheck();
  const IndexCheck got = built.bulk.FlushAndCheck();
  ASSERT_EQ(got.error, "");
  EXPECT_EQ(got.entries, expected.entries);
  // Pages of 22 entries with 23 children hold 23^3 - 1 = 12166 entries in three levels and 279840
  // in four.
  EXPECT_LE(got.depth, 4);
  // Leaves are filled to kBulkPageItems, not to the brim: room is left.
  EXPECT_GE(got.tree_pages, static_cast<int>(got.entries.size()) / (db::kBulkPageItems + 1));

  std::vector<Entry> backwards;
  std::string key;
  std::int32_t rec = 0;
  // From a cleared position, Prev starts at the last entry.
  db::ResetKeyPosition(built.bulk.index);
  while (built.bulk.Prev(key, rec)) backwards.emplace_back(key, rec);
  EXPECT_EQ(std::vector<Entry>(backwards.rbegin(), backwards.rend()), expected.entries);

  for (int probe = 0; probe < 2000; ++probe) {
    // The largest subscript is 1999 * 37 = 73963, within the 100000 entries.
    std::string wanted = entries[probe * 37].first;
    std::string searched = wanted + "~";
    // Search overwrites the key it is given with the one it finds, so each index gets its own
    // copy.
    std::string again = searched;
    std::int32_t from_bulk = -1, from_one = -1;
    ASSERT_EQ(built.bulk.Find(wanted, from_bulk), true);
    std::string copy = entries[probe * 37].first;
    ASSERT_EQ(built.one_by_one.Find(copy, from_one), true);
    EXPECT_EQ(from_bulk, from_one);
    const bool bulk_found = built.bulk.Search(searched, from_bulk);
    EXPECT_EQ(built.one_by_one.Search(again, from_one), bulk_found);
    // Both record variables were equal after the finds, so a search that fails and leaves them
    // alone still compares equal.
    EXPECT_EQ(std::pair(searched, from_bulk), std::pair(again, from_one));
  }
}

TEST(IndexBulkBuildTest, ABuiltIndexTakesLaterAddsAndDeletesSoundly) {
  IndexFixture index(20, true);
  std::vector<Entry> entries = GatheredEntries(3000, 40, 5);
  db::BuildIndex(index.engine(), index.index, entries);
  std::mt19937 random(9);
  for (int i = 0; i < 3000; ++i) {
    if (random() % 3 == 0) {
      // Each i is visited once and built records end at 3000 while added ones start at 3001, so
      // every delete must find its pair and no add can collide.
      std::int32_t rec = entries[i].second;
      EXPECT_TRUE(index.Delete(entries[i].first, rec));
    } else {
      EXPECT_TRUE(index.Add(NumberedKey(static_cast<int>(random() % 40), 5), 3001 + i));
    }
  }
  const IndexCheck check = index.FlushAndCheck();
  EXPECT_EQ(check.error, "");
  EXPECT_EQ(index.Walk(), check.entries);
}

TEST(IndexBulkBuildTest, AnIndexThatIsNotEmptyIsRefused) {
  IndexFixture index(30, false);
  ASSERT_TRUE(index.Add("IVO", 1));
  db::FlushIndex(index.engine(), index.index);
  // Even an empty list is refused: what counts is that the target already holds an entry.
  EXPECT_TRUE(index.harness.EndsProgram([&] { db::BuildIndex(index.engine(), index.index, {}); }));
  EXPECT_EQ(index.engine().DbErrorCode, 1007);
}

TEST(IndexBulkBuildTest, AFailedPageWriteOrSyncIsFatal) {
  for (const os::IoKind kind : {os::IoKind::kWrite, os::IoKind::kSync}) {
    IndexFixture index(30, false);
    // Set after the fixture has made its index, so the fault falls in the build. A failed sync is
    // reported with the same code as a failed write, 101.
    index.harness.faulty.FailNth(kind, 1);
    EXPECT_TRUE(index.harness.EndsProgram(
        [&] { db::BuildIndex(index.engine(), index.index, GatheredEntries(500, 1000, 1)); }));
    EXPECT_EQ(index.engine().DbErrorCode, 101);
  }
}

}  // namespace
}  // namespace db_test

namespace db_test {
namespace {

// A scratch index for a rebuild is synced once, when it is built: not when
// it is made, and its directory entry not at all (the rename does that).
TEST(ScratchIndexTest, MadeWithoutASyncAndDurableOnceBuilt) {
  EngineHarness h;
  db::IndexFile index;
  h.faulty.ClearFaults();
  db::MakeIndex(h.engine, index, "NEW.NDX", 10, true, db::NewFileDurability::kAtFirstFlush);
  EXPECT_EQ(h.faulty.Count(os::IoKind::kSync), 0);
  db::BuildIndex(h.engine, index, GatheredEntries(300, 40, 5));
  // Counted before the close, so the one sync belongs to BuildIndex.
  EXPECT_EQ(h.faulty.Count(os::IoKind::kSync), 1);
  db::CloseIndex(h.engine, index);
  const IndexCheck check = CheckIndexFile(h.FileBytes("NEW.NDX"), 10, true);
  EXPECT_EQ(check.error, "");
  // Only 40 numbers are drawn from, but every record number differs, so an index with duplicates
  // keeps all 300.
  EXPECT_EQ(check.entries.size(), 300u);
}

}  // namespace
}  // namespace db_test
