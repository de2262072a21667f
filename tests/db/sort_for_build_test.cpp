#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "db/entry_sort.h"
#include "db/index_bulk_build.h"

namespace db_test {
namespace {

// `count` entries in a seeded random order, drawn from few keys (so that
// many are equal, some only after the cut to `key_len`) and few record
// numbers (so that some pairs repeat whole).
std::vector<db::IndexEntry> SeededEntries(std::uint32_t seed, int count, std::uint8_t key_len) {
  std::mt19937 random(seed);
  std::vector<db::IndexEntry> entries;
  for (int i = 0; i < count; ++i) {
    std::string key(1 + random() % (key_len + 3), 'A');
    for (char& c : key) c = static_cast<char>("AB\x01\xE9"[random() % 4]);
    if (random() % 3 == 0) key.resize(std::min<std::size_t>(key.size(), 2));
    entries.emplace_back(key, static_cast<std::int32_t>(1 + random() % (count / 2)));
  }
  return entries;
}

TEST(SortForBuildTest, ListsSortedAtOnceComeOutAsSortedOneByOne) {
  const std::vector<std::pair<std::uint8_t, bool>> rules = {
      {30, false}, {20, true}, {17, true}, {3, true}, {4, false}};
  std::vector<db::EntryList> at_once;
  std::vector<std::vector<db::IndexEntry>> one_by_one;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const auto [key_len, dups] = rules[i];
    std::vector<db::IndexEntry> entries =
        SeededEntries(static_cast<std::uint32_t>(7 + i), 20000, key_len);
    at_once.push_back({entries, key_len, dups});
    db::SortForBuild(entries, key_len, dups);
    one_by_one.push_back(std::move(entries));
  }
  db::SortEachForBuild(at_once);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    EXPECT_EQ(at_once[i].entries, one_by_one[i]) << "list " << i;
    const auto [key_len, dups] = rules[i];
    const std::vector<db::IndexEntry>& sorted = one_by_one[i];
    ASSERT_FALSE(sorted.empty());
    for (std::size_t n = 1; n < sorted.size(); ++n) {
      const auto& [key_a, rec_a] = sorted[n - 1];
      const auto& [key_b, rec_b] = sorted[n];
      ASSERT_LE(key_b.size(), key_len);
      // Rising and, by the index's rule, no two equal: of equal keys
      // without duplicates only the lowest record number stays.
      ASSERT_LT(db::CompareEntries(key_a, rec_a, key_b, rec_b, dups), 0) << "list " << i;
    }
  }
}

TEST(SortEntriesTest, RadixSortGivesWhatSortingThePairsGives) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    // Keys of up to 30 bytes: the radix sort takes them all.
    std::vector<db::IndexEntry> entries = SeededEntries(seed, 5000, 27);
    std::mt19937 random(seed);
    // Zero bytes, keys that are prefixes of others, negative record
    // numbers (a damaged index holds anything), and a run already in
    // order as a scan delivers equal keys.
    for (int i = 0; i < 300; ++i) {
      entries.emplace_back(std::string(random() % 4, '\0'), -static_cast<std::int32_t>(random()));
      entries.emplace_back("B", static_cast<std::int32_t>(i));
    }
    std::vector<db::IndexEntry> expected = entries;
    std::sort(expected.begin(), expected.end());
    db::SortEntries(entries);
    EXPECT_EQ(entries, expected) << "seed " << seed;
  }
  std::vector<db::IndexEntry> few = {{"B", 2}, {"A", 9}, {"B", 1}};
  db::SortEntries(few);
  EXPECT_EQ(few, (std::vector<db::IndexEntry>{{"A", 9}, {"B", 1}, {"B", 2}}));
}

TEST(SortEntriesTest, KeepFirstOfEachKeyNamesTheOthersByRecord) {
  // Records 1 … n in order, as a scan gives them, with names repeating.
  std::mt19937 random(99);
  std::vector<db::IndexEntry> entries;
  std::map<std::string, std::int32_t> first_of;  // the one-record-at-a-time rule
  std::vector<std::tuple<std::int32_t, std::string, std::int32_t>> expected_repeats;
  for (std::int32_t rec = 1; rec <= 3000; ++rec) {
    const std::string key = "N" + std::to_string(random() % 2000);
    entries.emplace_back(key, rec);
    const auto [first, is_new] = first_of.emplace(key, rec);
    if (!is_new) expected_repeats.emplace_back(rec, key, first->second);
  }
  const std::vector<db::RepeatedKey> repeats = db::KeepFirstOfEachKey(entries);
  ASSERT_EQ(repeats.size(), expected_repeats.size());
  for (std::size_t i = 0; i < repeats.size(); ++i) {
    EXPECT_EQ(std::tie(repeats[i].rec_no, repeats[i].key, repeats[i].first_rec_no),
              std::tie(std::get<0>(expected_repeats[i]), std::get<1>(expected_repeats[i]),
                       std::get<2>(expected_repeats[i])));
  }
  const std::vector<db::IndexEntry> kept(first_of.begin(), first_of.end());
  EXPECT_EQ(entries, kept);
}

TEST(SortForBuildTest, KeepsTheLowestRecordOfEqualKeysWithoutDuplicates) {
  std::vector<db::IndexEntry> entries = {{"BOB", 9}, {"ANN", 4}, {"BOBBY", 2}, {"BOB", 3}};
  db::SortForBuild(entries, 3, false);
  EXPECT_EQ(entries, (std::vector<db::IndexEntry>{{"ANN", 4}, {"BOB", 2}}));
}

}  // namespace
}  // namespace db_test
