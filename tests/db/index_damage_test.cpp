// Index files whose contents cannot be right end in the fatal path with
// 1006, naming the file and the page, whatever operation meets them.
#include <gtest/gtest.h>

#include <functional>

#include "db/byte_order.h"
#include "db/error_codes.h"
#include "tests/db/index_fixture.h"

namespace db_test {
namespace {

constexpr int kKeyLen = 8;
// Page n starts at n * kPage. Page 0 is the header, with the free head at byte 0, the free count
// at 4 and the root at 8.
constexpr int kPage = db::PageRecordSize(kKeyLen);

// Where things are in a two-level index of 100 keys with a free page.
struct Layout {
  // A reference, so a case changes the test's own copy of the file. The accessors read these bytes
  // on each call and therefore see damage already done.
  std::vector<std::uint8_t>& bytes;
  std::int32_t root() const { return db::LoadInt32(bytes, 8); }
  // A page starts with its entry count in one byte, followed by its first child. With two levels,
  // the root's first child is a leaf.
  std::int32_t first_leaf() const { return db::LoadInt32(bytes, root() * kPage + 1); }
  // Includes the header, so the last valid page number is pages() - 1 and pages() itself is the
  // first one past the end.
  std::int32_t pages() const { return static_cast<std::int32_t>(bytes.size() / kPage); }
  // Items count from 1. Each has a record number (4 bytes), a child (4), a key length (1) and the
  // key (8), 17 bytes in all, so item 2 starts at byte 22 of its page.
  std::size_t item(std::int32_t page, int i) const {
    return page * kPage + 5 + (i - 1) * (kKeyLen + 9);
  }
};

struct DamageCase {
  const char* name;
  // Damages the file; returns the page (or record) the log must name.
  std::function<std::int32_t(Layout&)> damage;
};

// GoogleTest builds the test names from these, so they must be unique and purely alphanumeric.
std::string CaseName(const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; }

class IndexDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(IndexDamageTest, EndsIn1006) {
  IndexFixture f(kKeyLen, true);
  for (int i = 0; i < 130; ++i) ASSERT_TRUE(f.Add(NumberedKey(i), i + 1));
  for (int i = 0; i < 30; ++i) {  // merges leave a free page
    std::int32_t rec = i + 1;
    ASSERT_TRUE(f.Delete(NumberedKey(i), rec));
  }
  // The cases that damage the free chain need a free page to exist.
  ASSERT_GT(f.index.File.FreeCount, 0);
  // Closing first puts the whole tree in the file before its bytes are copied and changed.
  db::CloseIndex(f.engine(), f.index);
  auto bytes = f.harness.FileBytes("TEST.NDX");
  Layout layout{bytes};
  const std::int32_t named = GetParam().damage(layout);
  f.harness.memory.SetContents("TEST.NDX", bytes);

  // Different damage is met by different operations: the walk passes through the tree's entries,
  // while the free chain matters once pages are released or taken, which the deletes and adds
  // bring about.
  const bool ended = f.harness.EndsProgram([&] {
    db::OpenIndex(f.engine(), f.index, "TEST.NDX", kKeyLen, true);
    f.Walk();
    for (int i = 30; i < 130; ++i) {
      std::string key = NumberedKey(i);
      std::int32_t number = i + 1;
      db::DeleteKey(f.engine(), f.index, number, key);
      // The new record numbers, 1030 to 1129, differ from all those used before.
      db::AddKey(f.engine(), f.index, 1000 + i, key);
    }
  });
  ASSERT_TRUE(ended);
  EXPECT_EQ(f.engine().DbErrorCode, db::kDamagedFile);
  const auto lines = f.harness.LogLines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[2], "Error 1006: Damaged index or data file - run: sagekeep rebuild NAME");
  EXPECT_EQ(lines[4], "File: TEST.NDX");
  // Damage in the header is reported as record 0.
  EXPECT_EQ(lines[5], "Record: " + std::to_string(named));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IndexDamageTest,
    ::testing::Values(DamageCase{"RootPastEnd",
                                 [](Layout& l) {
                                   db::StoreInt32(l.bytes, 8, l.pages() + 3);
                                   return 0;
                                 }},
                      DamageCase{"FreeHeadPastEnd",
                                 [](Layout& l) {
                                   // The smallest number that is out of range, which catches a
                                   // bound that is off by one.
                                   db::StoreInt32(l.bytes, 0, l.pages());
                                   return 0;
                                 }},
                      DamageCase{"FreeLinkPastEnd",
                                 [](Layout& l) {
                                   // A free page keeps the number of the next free page in its
                                   // first four bytes. The head itself is valid here, so the log
                                   // must name the page holding the bad link.
                                   const std::int32_t head = db::LoadInt32(l.bytes, 0);
                                   db::StoreInt32(l.bytes, head * kPage, 999);
                                   return head;
                                 }},
                      DamageCase{"CountZero",
                                 [](Layout& l) {
                                   l.bytes[l.first_leaf() * kPage] = 0;
                                   return l.first_leaf();
                                 }},
                      DamageCase{"CountTwentySeven",
                                 [](Layout& l) {
                                   // One more than the 26 entries a page can hold.
                                   l.bytes[l.root() * kPage] = 27;
                                   return l.root();
                                 }},
                      DamageCase{"LeafWithTwelve",
                                 [](Layout& l) {
                                   // One fewer than the 13 entries required of every page but the
                                   // root.
                                   l.bytes[l.first_leaf() * kPage] = 12;
                                   return l.first_leaf();
                                 }},
                      DamageCase{"ChildPastEnd",
                                 [](Layout& l) {
                                   // Item 1's child is the root's second subtree, so the first
                                   // leaf is still sound and the damage lies further along.
                                   db::StoreInt32(l.bytes, l.item(l.root(), 1) + 4, l.pages());
                                   return l.root();
                                 }},
                      DamageCase{"ChildToItself",
                                 [](Layout& l) {
                                   db::StoreInt32(l.bytes, l.root() * kPage + 1, l.root());
                                   return l.root();
                                 }},
                      DamageCase{"ChildLoopsToRoot",
                                 [](Layout& l) {
                                   // The first leaf becomes an inner page leading back up.
                                   const std::int32_t leaf = l.first_leaf();
                                   db::StoreInt32(l.bytes, leaf * kPage + 1, l.root());
                                   // A page with n items has n + 1 children, and all of them are
                                   // set; a mix of set and zero children would be the damage of
                                   // LeafWithChild instead.
                                   for (int i = 1; i <= l.bytes[leaf * kPage]; ++i) {
                                     db::StoreInt32(l.bytes, l.item(leaf, i) + 4, l.root());
                                   }
                                   return l.root();  // met again deeper than any real tree
                                 }},
                      DamageCase{"KeyTooLong",
                                 [](Layout& l) {
                                   // The length byte says 9 where the item has room for 8.
                                   l.bytes[l.item(l.first_leaf(), 2) + 8] = kKeyLen + 1;
                                   return l.first_leaf();
                                 }},
                      DamageCase{"LeafWithChild",
                                 [](Layout& l) {
                                   // A leaf has zero in all its child fields; here the first child
                                   // stays zero while item 3 points somewhere.
                                   db::StoreInt32(l.bytes, l.item(l.first_leaf(), 3) + 4, l.root());
                                   return l.first_leaf();
                                 }},
                      DamageCase{"KeysOutOfOrder",
                                 [](Layout& l) {
                                   // Changes the first character of the leaf's lowest key, so that
                                   // it no longer sorts before the second.
                                   l.bytes[l.item(l.first_leaf(), 1) + 9] = 'Z';
                                   return l.first_leaf();
                                 }}),
    CaseName);

}  // namespace
}  // namespace db_test
