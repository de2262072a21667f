// The index against a model (an ordered set of (key, record) entries under
// the order the tree must keep) over thousands of seeded random steps, with the file
// checked by an independent reader after every flush.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>
#include <set>

#include "db/index_checker.h"
#include "db/index_file.h"
#include "tests/db/engine_harness.h"

namespace db_test {
using Entry = db::IndexEntry;
using db::CheckIndexFile;
using db::IndexCheck;
namespace {

struct ModelCase {
  int key_len;
  bool dups;
  int flush_every;  // steps between flushes (and structure checks)
  unsigned seed;
};

// Gives names such as Key20DupsFlush7. The seed is not part of the name, so two cases that differ
// only in their seed would clash, and gtest needs unique names.
std::string CaseName(const ::testing::TestParamInfo<ModelCase>& info) {
  const ModelCase& c = info.param;
  return "Key" + std::to_string(c.key_len) + (c.dups ? "Dups" : "Unique") + "Flush" +
         std::to_string(c.flush_every);
}

class IndexModelTest : public ::testing::TestWithParam<ModelCase> {
 protected:
  // The order the tree must keep, written here apart from the engine's own
  // comparison so that a fault in that cannot hide in both: keys byte by
  // byte as unsigned bytes (a key before a longer one that begins with it),
  // then, where equal keys are allowed, record numbers.
  struct Order {
    bool dups;
    bool operator()(const Entry& a, const Entry& b) const {
      const auto byte_less = [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
      };
      if (std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(),
                                       b.first.end(), byte_less)) {
        return true;
      }
      // Without duplicates the record number plays no part, so the set takes {ABC, 1} and {ABC, 9}
      // for the same entry. Add and Delete rely on this to find a key that is present under
      // another record number.
      if (a.first != b.first) return false;
      return dups && a.second < b.second;
    }
  };
  using Model = std::set<Entry, Order>;

  IndexModelTest() : model_(Order{GetParam().dups}), random_(GetParam().seed) {}

  void SetUp() override {
    db::MakeIndex(engine(), index_, "TEST.NDX", static_cast<std::uint8_t>(GetParam().key_len),
                  GetParam().dups);
    ASSERT_TRUE(engine().OK);
  }

  db::Engine& engine() { return harness_.engine; }

  std::string RandomKey() {
    // Holds 20 characters, as many as the largest value of `letters` (4 + 16). The last one is
    // above 127 and sorts wrongly if bytes are compared as signed.
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPabZ\xC8";
    const int key_len = GetParam().key_len;
    // Short keys with few letters give many equal keys and prefixes.
    const int letters = key_len <= 3 ? 16 : 4 + static_cast<int>(random_() % 17);
    // Lengths run from 0 to key_len + 3, so empty keys and keys that must be cut both occur.
    const int length = static_cast<int>(random_() % (key_len + 4));
    std::string key;
    for (int i = 0; i < length; ++i) key += kAlphabet[random_() % letters];
    return key;
  }

  std::string Clip(std::string key) const {
    if (key.size() > static_cast<std::size_t>(GetParam().key_len)) key.resize(GetParam().key_len);
    return key;
  }

  std::int32_t RandomRecord() { return 1 + static_cast<std::int32_t>(random_() % 400); }

  Entry PickEntry() {
    // Three draws in four take an entry that exists, so that deletes and lookups often hit; the
    // rest are random and mostly miss.
    if (!model_.empty() && random_() % 4 != 0) {
      auto at = model_.begin();
      std::advance(at, random_() % model_.size());
      return *at;
    }
    return {RandomKey(), RandomRecord()};
  }

  void Add() {
    auto [key, rec] = PickEntry();
    // Half the time the key is replaced but the record number kept. With a filled model, about
    // three adds in eight therefore repeat an existing entry and must be refused.
    if (random_() % 2) key = RandomKey();
    const std::string clipped = Clip(key);
    const bool present = model_.count({clipped, rec}) > 0;
    db::AddKey(engine(), index_, rec, key);
    // The caller's key comes back cut to the key length, whether or not the entry was added.
    EXPECT_EQ(key, clipped);
    EXPECT_EQ(engine().OK, !present);
    if (!present) model_.insert({clipped, rec});
    // A change leaves the index without a position, even when it was refused, so the next Step
    // must start from one end.
    position_.reset();
  }

  void Delete() {
    auto [key, rec] = PickEntry();
    const std::string clipped = Clip(key);
    auto found = model_.find({clipped, rec});
    std::int32_t out = rec;
    db::DeleteKey(engine(), index_, out, key);
    EXPECT_EQ(engine().OK, found != model_.end());
    if (found != model_.end()) {
      // Without duplicates the entry found may carry another record number than the one asked for:
      // deleting {ABC, 5} removes a stored {ABC, 9}, and `out` must then be 9.
      EXPECT_EQ(out, found->second);
      model_.erase(found);
    }
    position_.reset();
  }

  // FindKey and SearchKey: both look for the first entry at or after
  // (key, 0).
  void Locate(bool find) {
    std::string key = PickEntry().first;
    const std::string clipped = Clip(key);
    // Lies outside the 1 to 400 of RandomRecord, so a value still at -7 shows that the call did
    // not write it.
    std::int32_t rec = -7;
    // Record numbers start at 1, so (key, 0) sorts before the entries of that key, and with
    // duplicates the bound is the one with the lowest record number.
    auto target = model_.lower_bound({clipped, 0});
    const bool exact = target != model_.end() && target->first == clipped;
    if (find) {
      db::FindKey(engine(), index_, rec, key);
    } else {
      db::SearchKey(engine(), index_, rec, key);
    }
    // Without duplicates a missed FindKey leaves key and record alone and stands on the entry
    // before the gap. With entries A and C, looking for B stands on A, so NextKey gives C. Before
    // the first entry there is nothing to stand on, and the position is none.
    if (find && !GetParam().dups) {
      ASSERT_EQ(engine().OK, exact);
      EXPECT_EQ(key, clipped);
      if (exact) {
        EXPECT_EQ(rec, target->second);
        position_ = *target;
      } else {
        EXPECT_EQ(rec, -7);
        position_ =
            target == model_.begin() ? std::nullopt : std::optional<Entry>(*std::prev(target));
      }
      return;
    }
    // SearchKey, and FindKey with duplicates, move to the entry at or after the key and hand it
    // out. With entries A and C, FindKey for B is not OK yet returns C and stands there; SearchKey
    // does the same and is OK. Past the last entry both change nothing and lose the position.
    ASSERT_EQ(engine().OK, find ? exact : target != model_.end());
    if (target == model_.end()) {
      EXPECT_EQ(key, clipped);
      EXPECT_EQ(rec, -7);
      position_.reset();
    } else {
      EXPECT_EQ(key, target->first);
      EXPECT_EQ(rec, target->second);
      position_ = *target;
    }
  }

  void Step(bool forward) {
    std::optional<Entry> expected;
    if (!position_) {
      // From no position a step forward gives the first entry and a step back the last.
      if (!model_.empty()) expected = forward ? *model_.begin() : *model_.rbegin();
    } else {
      auto at = model_.find(*position_);
      // The position must still be in the model, because Add and Delete clear it whenever they
      // run.
      ASSERT_NE(at, model_.end());
      if (forward && std::next(at) != model_.end()) expected = *std::next(at);
      if (!forward && at != model_.begin()) expected = *std::prev(at);
    }
    std::string key = "unchanged";
    std::int32_t rec = -3;
    if (forward) {
      db::NextKey(engine(), index_, rec, key);
    } else {
      db::PrevKey(engine(), index_, rec, key);
    }
    ASSERT_EQ(engine().OK, expected.has_value());
    if (expected) {
      EXPECT_EQ(Entry(key, rec), *expected);
    } else {
      EXPECT_EQ(key, "unchanged");
    }
    // Running off either end leaves no position, so the next step in the same direction begins
    // again at the other end.
    position_ = expected;
  }

  void FlushAndCheck() {
    db::FlushIndex(engine(), index_);
    const IndexCheck check =
        CheckIndexFile(harness_.FileBytes("TEST.NDX"), GetParam().key_len, GetParam().dups);
    ASSERT_EQ(check.error, "");
    ASSERT_EQ(check.entries, std::vector<Entry>(model_.begin(), model_.end()));
    // After a flush no page of the index is cached: the walk re-reads it.
    position_.reset();
    // Cleared together with position_; otherwise the next Step would expect an entry at one end
    // while the index went on from its old place.
    db::ResetKeyPosition(index_);
  }

  EngineHarness harness_;
  db::IndexFile index_;
  Model model_;
  std::mt19937 random_;
  std::optional<Entry> position_;
};

TEST_P(IndexModelTest, MatchesModelThroughGrowthAndShrinking) {
  constexpr int kSteps = 12000;
  int deepest = 0;
  for (int step = 1; step <= kSteps; ++step) {
    // The first 7199 steps add 60% and delete 20% of the time, so the tree grows and its pages
    // split. After that adds fall to 10% against the same 20% of deletes, and walks rise from 5%
    // to 55%.
    const bool growing = step < kSteps * 6 / 10;
    const unsigned roll = random_() % 100;
    const unsigned adds = growing ? 60 : 10;
    if (roll < adds) {
      Add();
    } else if (roll < adds + 20) {
      Delete();
    } else if (roll < adds + 30) {
      Locate(true);
    } else if (roll < adds + 35) {
      Locate(false);
    } else {
      const bool forward = random_() % 2;
      for (int i = 0, n = 1 + static_cast<int>(random_() % 30); i < n; ++i) Step(forward);
    }
    // A failed ASSERT in a helper returns only from that helper, so the loop has to look for
    // failures itself. Stopping here names the first step that went wrong, before later steps fail
    // as a consequence.
    if (HasFatalFailure() || HasFailure()) FAIL() << "at step " << step;
    if (step % GetParam().flush_every == 0) {
      FlushAndCheck();
      if (HasFatalFailure()) FAIL() << "at step " << step;
      deepest = std::max(deepest, CheckIndexFile(harness_.FileBytes("TEST.NDX"), GetParam().key_len,
                                                 GetParam().dups)
                                      .depth);
    }
  }
  EXPECT_GE(deepest, 3) << "the run should reach a three-level tree";
  // Delete still draws a random entry one time in four, so this takes more rounds than there are
  // entries.
  while (!model_.empty()) {
    Delete();
    if (HasFailure()) FAIL() << "emptying the index";
  }
  FlushAndCheck();
  EXPECT_EQ(index_.Root, 0);
  const IndexCheck check =
      CheckIndexFile(harness_.FileBytes("TEST.NDX"), GetParam().key_len, GetParam().dups);
  EXPECT_EQ(check.tree_pages, 0);
  // Record 0 of the file is not a page, hence the 1 taken off. With the tree empty, the remaining
  // records must all be on the free list, so a page lost while shrinking shows here.
  EXPECT_EQ(check.free_pages, db::TotalRecs(index_.File) - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, IndexModelTest,
                         ::testing::Values(ModelCase{3, false, 1, 11}, ModelCase{3, true, 1, 12},
                                           ModelCase{20, false, 1, 13}, ModelCase{20, true, 7, 14},
                                           ModelCase{30, false, 13, 15}, ModelCase{30, true, 1, 16},
                                           ModelCase{17, true, 29, 17}),
                         CaseName);

}  // namespace
}  // namespace db_test
