/*
 * Exercises the index operations at their limits: empty trees, the first page split, the ends of a
 * walk, duplicate and overlong keys, and the release and reuse of pages. Most tests drive an
 * IndexFixture and then compare what the engine returns with what a check of the flushed file
 * finds. The index keeps a current position that finds and steps set and changes clear, so the
 * order of calls matters in the walking tests. The last tests cover reopening and the errors of
 * opening and making an index.
 */
#include <gtest/gtest.h>

#include "db/byte_order.h"
#include "db/error_codes.h"
#include "tests/db/index_fixture.h"

namespace db_test {
namespace {

TEST(IndexEdgeTest, EmptyIndexFindsNothing) {
  IndexFixture f(10, true);
  std::string key = "ANY";
  std::int32_t rec = 5;
  EXPECT_FALSE(f.Find(key, rec));
  EXPECT_FALSE(f.Search(key, rec));
  EXPECT_FALSE(f.Next(key, rec));
  EXPECT_FALSE(f.Prev(key, rec));
  // Root 0 stands for a tree without pages, and failed lookups must not create one.
  EXPECT_EQ(f.index.Root, 0);
  EXPECT_EQ(f.FlushAndCheck().error, "");
}

// A page holds 26 entries. The 27th splits it into 13 and 13 with the middle entry moving up, so
// one page becomes three.
TEST(IndexEdgeTest, TwentySeventhKeySplitsTheRoot) {
  IndexFixture f(6, false);
  for (int i = 1; i <= 26; ++i) ASSERT_TRUE(f.Add(NumberedKey(i), i));
  EXPECT_EQ(f.FlushAndCheck().depth, 1);
  ASSERT_TRUE(f.Add(NumberedKey(27), 27));
  const IndexCheck check = f.FlushAndCheck();
  ASSERT_EQ(check.error, "");
  EXPECT_EQ(check.depth, 2);
  EXPECT_EQ(check.tree_pages, 3);
  // The root holds the 14th smallest entry between two leaves of 13.
  const auto bytes = f.harness.FileBytes("TEST.NDX");
  const int page_size = db::PageRecordSize(6);
  const std::int32_t root = db::LoadInt32(bytes, 8);
  const std::span<const std::uint8_t> page(bytes.data() + root * page_size, page_size);
  EXPECT_EQ(page[0], 1);
  // Keys and record numbers rise together here, so the 14th smallest entry has record 14.
  EXPECT_EQ(db::LoadInt32(page, 5), 14);
  // The left child is at byte 1, after the count. The right child belongs to item 1, which starts
  // at byte 5 with a 4-byte record number, hence byte 9.
  for (std::int32_t child : {db::LoadInt32(page, 1), db::LoadInt32(page, 9)}) {
    EXPECT_EQ(bytes[child * page_size], 13);
  }
}

TEST(IndexEdgeTest, StepsWrapAroundAtBothEnds) {
  IndexFixture f(6, false);
  for (int i = 1; i <= 60; ++i) ASSERT_TRUE(f.Add(NumberedKey(i), i));
  std::string key;
  std::int32_t rec = 0;
  // With no position set, Next starts at the first entry.
  ASSERT_TRUE(f.Next(key, rec));
  EXPECT_EQ(rec, 1);
  std::vector<std::int32_t> forward{rec};
  while (f.Next(key, rec)) forward.push_back(rec);
  EXPECT_EQ(forward.size(), 60u);
  EXPECT_EQ(rec, 60);  // unchanged at the end
  ASSERT_TRUE(f.Next(key, rec));
  EXPECT_EQ(rec, 1);
  // The position is on the first entry, where Prev would return false; clearing it makes Prev
  // start from the end.
  db::ResetKeyPosition(f.index);
  ASSERT_TRUE(f.Prev(key, rec));
  EXPECT_EQ(rec, 60);
  while (f.Prev(key, rec)) {
  }
  EXPECT_EQ(rec, 1);
  ASSERT_TRUE(f.Prev(key, rec));
  EXPECT_EQ(rec, 60);
  // A change clears the position: the next step starts at the first entry.
  ASSERT_TRUE(f.Add(NumberedKey(0), 99));
  ASSERT_TRUE(f.Next(key, rec));
  // Key 0 sorts before key 1, so the entry just added is now the first.
  EXPECT_EQ(rec, 99);
}

TEST(IndexEdgeTest, KeysCompareAsBytes) {
  IndexFixture f(10, false);
  ASSERT_TRUE(f.Add("abc", 1));
  ASSERT_TRUE(f.Add("Zed", 2));
  ASSERT_TRUE(f.Add("ABC", 3));
  ASSERT_TRUE(f.Add("AB", 4));
  // Bytes compare as unsigned: 0xC8 comes last, whereas as a signed char it would come first.
  // Capitals sort before small letters, and a prefix before the longer key.
  ASSERT_TRUE(f.Add("\xC8", 5));
  EXPECT_EQ(f.Walk(),
            (std::vector<Entry>{{"AB", 4}, {"ABC", 3}, {"Zed", 2}, {"abc", 1}, {"\xC8", 5}}));
}

TEST(IndexEdgeTest, DuplicatesAreOrderedByRecordNumber) {
  IndexFixture f(10, true);
  // Added out of order, to show that the record number and not the time of adding decides the
  // place among equal keys.
  for (std::int32_t rec : {7, 3, 12}) ASSERT_TRUE(f.Add("ELF", rec));
  ASSERT_TRUE(f.Add("DWARF", 1));
  ASSERT_TRUE(f.Add("GNOME", 2));
  std::string key = "ELF";
  std::int32_t rec = 0;
  ASSERT_TRUE(f.Find(key, rec));
  EXPECT_EQ(rec, 3);
  ASSERT_TRUE(f.Next(key, rec));
  EXPECT_EQ(rec, 7);
  ASSERT_TRUE(f.Next(key, rec));
  EXPECT_EQ(rec, 12);
  // Equal keys are allowed, but the same key with the same record is refused.
  EXPECT_FALSE(f.Add("ELF", 7));
  // With duplicates, a delete must match key and record; there is no ELF with record 5, so nothing
  // is removed.
  rec = 5;
  EXPECT_FALSE(f.Delete("ELF", rec));
  rec = 7;
  ASSERT_TRUE(f.Delete("ELF", rec));
  EXPECT_EQ(f.Walk(), (std::vector<Entry>{{"DWARF", 1}, {"ELF", 3}, {"ELF", 12}, {"GNOME", 2}}));
}

// A failed find still overwrites both variables with the next entry in order, so callers must test
// the result before using them.
TEST(IndexEdgeTest, FindOfMissingDuplicateKeyLeavesTheNextEntry) {
  IndexFixture f(10, true);
  ASSERT_TRUE(f.Add("HUMAN", 4));
  std::string key = "ELF";
  std::int32_t rec = 0;
  EXPECT_FALSE(f.Find(key, rec));
  EXPECT_EQ(key, "HUMAN");
  EXPECT_EQ(rec, 4);
}

TEST(IndexEdgeTest, UniqueIndexRefusesPresentKeysAndDeletesByKey) {
  IndexFixture f(10, false);
  ASSERT_TRUE(f.Add("KAY", 1));
  EXPECT_FALSE(f.Add("KAY", 2));
  // Without duplicates the key alone selects the entry: the 77 passed in is ignored and replaced
  // by the record that was stored, 1.
  std::int32_t rec = 77;
  ASSERT_TRUE(f.Delete("KAY", rec));
  EXPECT_EQ(rec, 1);
  EXPECT_TRUE(f.Walk().empty());
}

TEST(IndexEdgeTest, SearchFindsTheFirstKeyAtOrAfter) {
  IndexFixture f(10, false);
  for (const char* name : {"KAY", "MAX", "ZOE"}) ASSERT_TRUE(f.Add(name, 1));
  std::string key = "M";
  std::int32_t rec = 0;
  ASSERT_TRUE(f.Search(key, rec));
  EXPECT_EQ(key, "MAX");
  // ZZ sorts after ZOE, so no entry is left to find and the caller's key stays as it was.
  key = "ZZ";
  EXPECT_FALSE(f.Search(key, rec));
  EXPECT_EQ(key, "ZZ");
}

TEST(IndexEdgeTest, LongKeysAreCutInTheCallersVariable) {
  IndexFixture f(20, false);
  std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Called directly, with a named variable, because AddKey shortens the caller's own string: 26
  // letters become 20.
  db::AddKey(f.engine(), f.index, 1, key);
  EXPECT_EQ(key, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(f.Walk(), (std::vector<Entry>{{"ABCDEFGHIJKLMNOPQRST", 1}}));
  EXPECT_EQ(f.FlushAndCheck().error, "");
  // The header and one root page, each 5 + 26 * (20 + 9) = 759 bytes.
  EXPECT_EQ(f.harness.FileBytes("TEST.NDX").size(), 2u * 759);
}

TEST(IndexEdgeTest, DeletingEverythingShrinksTheTreeAndPagesAreReused) {
  IndexFixture f(8, true);
  constexpr int kKeys = 800;
  // 7919 and 800 have no common factor, so i * 7919 % 800 gives each number from 0 to 799 once in
  // scattered order: 0, 719, 638 and so on.
  for (int i = 0; i < kKeys; ++i) ASSERT_TRUE(f.Add(NumberedKey(i * 7919 % kKeys), i + 1));
  IndexCheck check = f.FlushAndCheck();
  ASSERT_EQ(check.error, "");
  ASSERT_EQ(check.depth, 3);
  const std::int32_t pages = db::TotalRecs(f.index.File);
  int previous_depth = 3;
  for (int i = 0; i < kKeys; ++i) {
    // The same formula gives the same key for i, so this is the record it was added with.
    std::int32_t rec = i + 1;
    ASSERT_TRUE(f.Delete(NumberedKey(i * 7919 % kKeys), rec));
    if (i % 50 == 0) {
      check = f.FlushAndCheck();
      ASSERT_EQ(check.error, "");
      // Deleting may lower the tree but must never make it deeper.
      EXPECT_LE(check.depth, previous_depth);
      previous_depth = check.depth;
    }
  }
  check = f.FlushAndCheck();
  EXPECT_EQ(f.index.Root, 0);
  // Every page except the header is now on the free chain.
  EXPECT_EQ(check.free_pages, pages - 1);
  for (int i = 0; i < kKeys; ++i) {
    ASSERT_TRUE(f.Add(NumberedKey(i * 7919 % kKeys), i + 1));
    // While free pages remain, an add that needs a page must take one of them and leave the file's
    // size alone.
    if (f.index.File.FreeCount > 0) {
      ASSERT_EQ(db::TotalRecs(f.index.File), pages);
    }
  }
  // The same keys in the same order need as many pages as the first time, so the file ends at its
  // old size.
  EXPECT_EQ(db::TotalRecs(f.index.File), pages) << "freed pages are used before the file grows";
  EXPECT_EQ(f.FlushAndCheck().error, "");
}

// Reusing a freed page must take it off the chain on disk at once: a program
// killed before the next flush must not leave a chain that names a page the
// tree now uses (the page itself reaches the disk later, from the page stack).
TEST(IndexEdgeTest, ReusedPageIsOffTheChainOnDiskBeforeAnyFlush) {
  IndexFixture f(6, false);
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(f.Add(NumberedKey(i), i + 1));
  for (int i = 0; i < 200; ++i) {
    std::int32_t rec = i + 1;
    ASSERT_TRUE(f.Delete(NumberedKey(i), rec));
  }
  // The flush puts the complete free chain on disk, giving a known state to compare with.
  const IndexCheck freed = f.FlushAndCheck();
  ASSERT_EQ(freed.error, "");
  ASSERT_GT(freed.free_pages, 0);
  // Adds deleted keys back until one of them splits a page and takes a page off the chain. The
  // limit stops the loop if that never happens.
  for (int i = 0; f.index.File.FreeCount == freed.free_pages; ++i) {
    ASSERT_LT(i, 300) << "no page was reused";
    ASSERT_TRUE(f.Add(NumberedKey(i), i + 1));
  }

  // Read with no flush after the adds, so the header on disk must already show the new head and
  // count.
  const std::vector<std::uint8_t> disk = f.harness.FileBytes("TEST.NDX");
  EXPECT_EQ(db::LoadInt32(disk, 0), f.index.File.FreeHead);
  EXPECT_EQ(db::LoadInt32(disk, 4), f.index.File.FreeCount);
  db::IndexFile after_kill;  // what a new run finds on disk
  // Opened beside the first index, which still has unflushed changes; closing that one would write
  // them and hide what a killed program leaves.
  db::OpenIndex(f.engine(), after_kill, "TEST.NDX", 6, false);
  ASSERT_TRUE(f.engine().OK);
  EXPECT_EQ(after_kill.File.FreeCount, freed.free_pages - 1);
}

TEST(IndexEdgeTest, ClosedIndexReopensWithItsRoot) {
  IndexFixture f(6, false);
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(f.Add(NumberedKey(i), i + 1));
  const auto before = f.Walk();
  db::CloseIndex(f.engine(), f.index);
  // The name is given in small letters and must still open TEST.NDX.
  db::OpenIndex(f.engine(), f.index, "test.ndx", 6, false);
  ASSERT_TRUE(f.engine().OK);
  EXPECT_EQ(f.Walk(), before);
}

TEST(IndexEdgeTest, OpenWithAnotherKeyLengthIsError1004) {
  IndexFixture f(20, false);
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(f.Add(NumberedKey(i), i + 1));
  db::CloseIndex(f.engine(), f.index);
  // The file has pages of 759 bytes, while a key length of 30 calls for 5 + 26 * 39 = 1019.
  ASSERT_TRUE(
      f.harness.EndsProgram([&] { db::OpenIndex(f.engine(), f.index, "TEST.NDX", 30, false); }));
  EXPECT_EQ(f.engine().DbErrorCode, db::kIndexPageSizeDiffers);
  EXPECT_EQ(f.harness.LogLines()[4], "File: TEST.NDX");
}

TEST(IndexEdgeTest, MissingIndexOnlyClearsOkButUncreatableIsFatal) {
  IndexFixture f(20, false);
  db::IndexFile other;
  // A missing file does not end the program: OK becomes false and the code is 2, so a caller can
  // go on to make the index.
  db::OpenIndex(f.engine(), other, "NONE.NDX", 20, false);
  EXPECT_FALSE(f.engine().OK);
  EXPECT_EQ(f.engine().DbErrorCode, 2);
  f.harness.faulty.RefuseCreate("NONE.NDX");
  ASSERT_TRUE(
      f.harness.EndsProgram([&] { db::MakeIndex(f.engine(), other, "NONE.NDX", 20, false); }));
  EXPECT_EQ(f.engine().DbErrorCode, 5);
  // 31 is one more than the longest key length used successfully in these tests, 30.
  ASSERT_TRUE(
      f.harness.EndsProgram([&] { db::MakeIndex(f.engine(), other, "LONG.NDX", 31, false); }));
  EXPECT_EQ(f.engine().DbErrorCode, db::kKeyTooLong);
}

}  // namespace
}  // namespace db_test
