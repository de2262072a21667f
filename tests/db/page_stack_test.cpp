/*
 * Checks how the engine's page slots, shared by its open indexes, are reused, written back and
 * released. The tests fill indexes through the fixture and then judge by what can be seen from
 * outside: the bytes of the files, the read count of the faulty file layer, and the owner and
 * dirty flag of each slot. Read counts mean something only from the last ClearFaults on.
 */
#include "db/page_stack.h"

#include <gtest/gtest.h>

#include "db/index_file.h"
#include "tests/db/index_fixture.h"

namespace db_test {
namespace {

TEST(PageStackTest, FetchForOneIndexWritesBackAnothersDirtyPage) {
  IndexFixture f(10, false, "A.NDX");
  db::IndexFile other;
  db::MakeIndex(f.engine(), other, "B.NDX", 10, true);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(f.Add(NumberedKey(i), i + 1));
  // Nothing touches A between this and the next size check, so growth can only come from B's calls
  // writing A's pages.
  const std::size_t a_size = f.harness.FileBytes("A.NDX").size();
  for (int i = 0; i < 600; ++i) {
    // 37 and 600 share no factor, so the 600 numbers each come once in scattered order: 0, 37, 74
    // and so on to 592, then 29.
    std::string key = NumberedKey(i * 37 % 600);
    db::AddKey(f.engine(), other, i + 1, key);
  }
  EXPECT_GT(f.harness.FileBytes("A.NDX").size(), a_size)
      << "A's dirty pages went to its file when B needed their slots";
  db::CloseIndex(f.engine(), f.index);
  db::CloseIndex(f.engine(), other);
  const IndexCheck a = CheckIndexFile(f.harness.FileBytes("A.NDX"), 10, false);
  const IndexCheck b = CheckIndexFile(f.harness.FileBytes("B.NDX"), 10, true);
  EXPECT_EQ(a.error, "");
  EXPECT_EQ(a.entries.size(), 30u);
  EXPECT_EQ(b.error, "");
  EXPECT_EQ(b.entries.size(), 600u);
}

TEST(PageStackTest, LeastRecentlyUsedSlotIsReplaced) {
  IndexFixture f(10, false);
  for (int i = 0; i < 400; ++i) ASSERT_TRUE(f.Add(NumberedKey(i), i + 1));
  db::FlushIndex(f.engine(), f.index);
  db::DropIndexPages(f.engine(), f.index);  // start from an empty stack
  // A walk reads every page once, in order; the 20 pages read last stay.
  f.harness.faulty.ClearFaults();
  EXPECT_EQ(f.Walk().size(), 400u);
  const int reads = f.harness.faulty.Count(os::IoKind::kRead);
  // One read for each page and none for record 0: a page read twice would raise the count.
  EXPECT_EQ(reads, db::TotalRecs(f.index.File) - 1);
  std::string key;
  std::int32_t rec = 0;
  db::ResetKeyPosition(f.index);
  ASSERT_TRUE(f.Prev(key, rec));  // the last leaf and the root are cached
  EXPECT_EQ(f.harness.faulty.Count(os::IoKind::kRead), reads);
  // The first leaf was pushed out long ago: stepping there reads it again.
  db::ResetKeyPosition(f.index);
  ASSERT_TRUE(f.Next(key, rec));
  EXPECT_EQ(f.harness.faulty.Count(os::IoKind::kRead), reads + 1);
}

TEST(PageStackTest, WrittenBackPagesStayCachedAndClean) {
  IndexFixture f(10, false);
  // 100 keys take fewer pages than the stack has slots.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(f.Add(NumberedKey(i * 7 % 100), i + 1));
  db::WriteBackIndex(f.engine(), f.index);
  EXPECT_EQ(f.FlushAndCheck().error, "");
  int cached = 0;
  for (const db::PageSlot& slot : f.engine().Pages.slots) {
    EXPECT_FALSE(slot.dirty);
    cached += slot.owner == &f.index;
  }
  EXPECT_EQ(cached, db::TotalRecs(f.index.File) - 1) << "every page is still cached";
  // Every page is still cached: the next change reads none.
  f.harness.faulty.ClearFaults();
  ASSERT_TRUE(f.Add(NumberedKey(100), 101));
  db::WriteBackIndex(f.engine(), f.index);
  EXPECT_EQ(f.harness.faulty.Count(os::IoKind::kRead), 0);
  const IndexCheck check = f.FlushAndCheck();
  EXPECT_EQ(check.error, "");
  EXPECT_EQ(check.entries.size(), 101u);
}

TEST(PageStackTest, ReusedIndexVariableSeesNoPagesOfItsOldFile) {
  IndexFixture f(10, false, "OLD.NDX");
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(f.Add(NumberedKey(i), i + 1));  // cached, dirty
  // Slots know their index by its address, which is the same for both files. Pages of OLD.NDX left
  // in their slots would pass for pages of NEW.NDX, and the walk below would find old entries.
  db::MakeIndex(f.engine(), f.index, "NEW.NDX", 10, false);
  EXPECT_TRUE(f.Walk().empty());
  ASSERT_TRUE(f.Add("ONLY", 1));
  db::CloseIndex(f.engine(), f.index);
  const IndexCheck fresh = CheckIndexFile(f.harness.FileBytes("NEW.NDX"), 10, false);
  EXPECT_EQ(fresh.error, "");
  EXPECT_EQ(fresh.entries, (std::vector<Entry>{{"ONLY", 1}}));
}

TEST(PageStackTest, DestroyedIndexLeavesNoDanglingOwner) {
  EngineHarness h;
  {
    db::IndexFile index;
    db::MakeIndex(h.engine, index, "T.NDX", 5, false);
    std::string key = "ABC";
    db::AddKey(h.engine, index, 1, key);
  }
  for (const db::PageSlot& slot : h.engine.Pages.slots) EXPECT_EQ(slot.owner, nullptr);
}

}  // namespace
}  // namespace db_test
