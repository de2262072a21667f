/*
 * Runs the external sort on memory files with a set amount of memory and compares its output with
 * std::sort. SortRun supplies the three callbacks that feed items, compare them and take the
 * result, and notes when the work file first appears. The tests then probe the limits on item
 * length, item count and memory, and failures of the work file.
 */
#include "db/external_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "testing/faulty_file_system.h"
#include "testing/memory_file_system.h"

namespace db_test {
namespace {

// Items are byte strings; the sort key is the whole item. The sort gets
// `memory` bytes, whatever the machine has.
class SortRun {
 public:
  // The sort takes a quarter of the available memory up to a ceiling; reporting UINT64_MAX as
  // available makes the ceiling, `memory`, decide. faulty_ must stay declared before sort_, which
  // is built on it.
  explicit SortRun(std::uint64_t memory)
      : faulty_(memory_files_),
        sort_(
            faulty_, [] { return UINT64_MAX; }, memory) {}

  std::int16_t Sort(int item_len, const std::vector<std::vector<std::uint8_t>>& items) {
    fed_ = false;
    output_.clear();
    work_file_seen_at_ = -1;
    return sort_.SortItems(
        static_cast<std::int16_t>(item_len),
        [&] {
          fed_ = true;
          for (std::size_t i = 0; i < items.size(); ++i) {
            sort_.FeedItem(items[i].data());
            // Checked after each item, so the value is the count of items fed when the file first
            // existed, and -1 if it never did while feeding.
            if (work_file_seen_at_ < 0 && memory_files_.Exists("SOWRK.$$$")) {
              work_file_seen_at_ = static_cast<int>(i) + 1;
            }
          }
        },
        [item_len](const std::uint8_t* a, const std::uint8_t* b) {
          return std::memcmp(a, b, item_len) < 0;
        },
        [&] {
          std::vector<std::uint8_t> item(item_len);
          while (!sort_.AllTaken()) {
            sort_.TakeItem(item.data());
            output_.push_back(item);
          }
        });
  }

  os::MemoryFileSystem memory_files_;
  os::FaultyFileSystem faulty_;
  db::ExternalSort sort_;
  bool fed_ = false;
  int work_file_seen_at_ = -1;
  std::vector<std::vector<std::uint8_t>> output_;
};

// A small `distinct` keeps bytes in 0 to distinct - 1, so items share longer prefixes and short
// ones repeat.
std::vector<std::vector<std::uint8_t>> RandomItems(int count, int item_len, unsigned seed,
                                                   int distinct = 256) {
  std::mt19937 random(seed);
  std::vector<std::vector<std::uint8_t>> items(count, std::vector<std::uint8_t>(item_len));
  for (auto& item : items) {
    for (auto& byte : item) byte = static_cast<std::uint8_t>(random() % distinct);
  }
  return items;
}

// Items of one length in the order the sort's comparison gives them.
std::vector<std::vector<std::uint8_t>> Sorted(std::vector<std::vector<std::uint8_t>> items) {
  // std::sort is not stable, but items equal under memcmp are identical, so there is one right
  // answer.
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    return std::memcmp(a.data(), b.data(), a.size()) < 0;
  });
  return items;
}

// 8784 bytes of memory give 3 pages of 17 blocks: 17 items of 128 bytes each.
constexpr std::uint64_t kThreePagesOf17 = 128 * 17 * 3 + 2 * 128 + 2000;

TEST(ExternalSortTest, SizingFollowsTheMemory) {
  const db::SortSizing small = db::SizeSort(kThreePagesOf17, 128);
  EXPECT_EQ(small.page_count, 3);
  EXPECT_EQ(small.page_blocks, 17);
  EXPECT_EQ(small.items_per_page, 17);
  const db::SortSizing large = db::SizeSort(1'000'000, 3350);
  EXPECT_EQ(large.page_count, 16);
  EXPECT_EQ(large.page_blocks % 4, 0);
  EXPECT_LE(large.page_blocks * 128, 65024);
  // 2000 bytes and room for two items are set aside first, which here leaves nothing for pages.
  EXPECT_EQ(db::SizeSort(2000 + 2 * 100, 100).items_per_page, 0);
}

TEST(ExternalSortTest, ItemLengthOneIsRefusedBeforeFeeding) {
  SortRun run(1 << 20);
  EXPECT_EQ(run.Sort(1, {}), db::kSortItemTooShort);
  EXPECT_FALSE(run.fed_);
}

TEST(ExternalSortTest, TooLittleMemoryIsResult3) {
  // Below the 2000 + 2 * 100 bytes set aside for items of this length.
  SortRun run(2100);
  EXPECT_EQ(run.Sort(100, RandomItems(5, 100, 1)), db::kSortNoMemory);
  EXPECT_FALSE(run.fed_);
}

TEST(ExternalSortTest, NoItemsSortsToNothing) {
  SortRun run(1 << 20);
  EXPECT_EQ(run.Sort(10, {}), db::kSortDone);
  EXPECT_TRUE(run.fed_);
  EXPECT_TRUE(run.output_.empty());
}

TEST(ExternalSortTest, ItemsThatFitNeverCreateTheWorkFile) {
  SortRun run(kThreePagesOf17);
  // Three pages of 17 hold exactly 51 items, so a 52nd would be the first to need the file.
  const auto items = RandomItems(51, 128, 2);
  EXPECT_EQ(run.Sort(128, items), db::kSortDone);
  EXPECT_EQ(run.work_file_seen_at_, -1);
  EXPECT_EQ(run.output_, Sorted(items));
}

TEST(ExternalSortTest, The52ndItemCreatesTheWorkFileWhichIsDeletedAfter) {
  SortRun run(kThreePagesOf17);
  const auto items = RandomItems(400, 128, 3, 4);
  EXPECT_EQ(run.Sort(128, items), db::kSortDone);
  EXPECT_EQ(run.work_file_seen_at_, 52);
  EXPECT_FALSE(run.memory_files_.Exists("SOWRK.$$$"));
  EXPECT_EQ(run.output_, Sorted(items));
}

TEST(ExternalSortTest, MoreThan32767ItemsIsResult9) {
  SortRun run(1 << 20);
  // One more than a signed 16-bit count can hold. The limit is on the count, not the space: the
  // items take only 64 KiB of the 1 MiB.
  const auto items = RandomItems(32768, 2, 4);
  EXPECT_EQ(run.Sort(2, items), db::kSortTooManyItems);
  EXPECT_TRUE(run.output_.empty());
  EXPECT_FALSE(run.memory_files_.Exists("SOWRK.$$$"));
}

TEST(ExternalSortTest, WorkFileThatCannotBeCreatedIsResult12) {
  SortRun run(kThreePagesOf17);
  run.faulty_.RefuseCreate("SOWRK.$$$");
  // 60 items exceed the 51 that fit, which forces the create.
  EXPECT_EQ(run.Sort(128, RandomItems(60, 128, 5)), db::kSortWorkFileNotCreated);
  EXPECT_TRUE(run.output_.empty());
}

TEST(ExternalSortTest, WorkFileFailuresAreResults10And11) {
  for (auto [kind, result] : {std::pair{os::IoKind::kWrite, db::kSortPageWriteFailed},
                              std::pair{os::IoKind::kRead, db::kSortPageReadFailed}}) {
    SortRun run(kThreePagesOf17);
    // By the fifth transfer the work file exists, so its removal after an error is tested too.
    run.faulty_.FailNth(kind, 5);
    EXPECT_EQ(run.Sort(128, RandomItems(300, 128, 6)), result);
    EXPECT_TRUE(run.output_.empty());
    EXPECT_FALSE(run.memory_files_.Exists("SOWRK.$$$"));
  }
}

TEST(ExternalSortTest, LargeRandomSortsMatchStdSort) {
  struct Case {
    int count;
    int item_len;
    std::uint64_t memory;
    int distinct;
  };
  // The largest count allowed, two sorts far larger than their memory (5000 * 37 = 185000 bytes in
  // 20000, and 20000 * 16 = 320000 in 40000), and one of long items with ample memory.
  for (const Case& c : {Case{32767, 2, 1 << 20, 256}, Case{5000, 37, 20000, 3},
                        Case{3000, 3350, 1 << 30, 256}, Case{20000, 16, 40000, 2}}) {
    SCOPED_TRACE(c.count);
    SortRun run(c.memory);
    const auto items = RandomItems(c.count, c.item_len, 7, c.distinct);
    ASSERT_EQ(run.Sort(c.item_len, items), db::kSortDone);
    EXPECT_EQ(run.output_, Sorted(items));
    EXPECT_FALSE(run.memory_files_.Exists("SOWRK.$$$"));
  }
}

TEST(ExternalSortTest, TheWorkFileAndMemoryGiveTheSameOrder) {
  const auto items = RandomItems(2000, 3350, 8, 4);
  // 2000 * 3350 bytes is 6.7 million, more than 1 MiB can hold.
  SortRun through_file(1 << 20);
  ASSERT_EQ(through_file.Sort(3350, items), db::kSortDone);
  EXPECT_GT(through_file.work_file_seen_at_, 0);
  SortRun in_memory(db::kSortMemoryCeiling);
  ASSERT_EQ(in_memory.Sort(3350, items), db::kSortDone);
  EXPECT_EQ(in_memory.work_file_seen_at_, -1);
  EXPECT_EQ(through_file.output_, in_memory.output_);
  EXPECT_EQ(in_memory.output_, Sorted(items));
}

// A quarter of the available memory, at most the ceiling; the ceiling holds
// the most character records a sort takes.
TEST(ExternalSortTest, SortMemoryIsAShareOfWhatIsAvailableUpToACeiling) {
  // A quarter of 100 MiB is 25 MiB; a quarter of 16 GiB is over the ceiling, and a ceiling passed
  // in replaces the default one.
  EXPECT_EQ(db::SortMemoryFor(100 << 20), 25u << 20);
  EXPECT_EQ(db::SortMemoryFor(std::uint64_t{16} << 30), db::kSortMemoryCeiling);
  EXPECT_EQ(db::SortMemoryFor(std::uint64_t{16} << 30, 5000), 5000u);
  const db::SortSizing ceiling = db::SizeSort(db::kSortMemoryCeiling, 3350);
  EXPECT_GE(static_cast<std::int64_t>(ceiling.page_count) * ceiling.items_per_page,
            db::kMaxSortItems);
}

}  // namespace
}  // namespace db_test
