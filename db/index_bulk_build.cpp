#include "db/index_bulk_build.h"

#include <algorithm>
#include <cstring>
#include <future>

#include "db/data_file.h"
#include "db/entry_sort.h"
#include "db/error_codes.h"
#include "db/fatal_error.h"
#include "db/page_stack.h"

namespace db {
namespace {

// Pages gathered before they are written in one go.
constexpr std::size_t kWriteBytes = std::size_t{1} << 20;

// One level of the tree being built, as the sequence child 0, item 0,
// child 1, item 1, ..., child K: `first_child` is child 0 and each item's
// ChildRef the child after it (all 0 on the leaf level).
struct Level {
  std::int32_t first_child = 0;
  std::vector<IndexItem> items;
};

// The number of pages a level of `items` items is cut into: as few as hold
// kBulkPageItems each, but never so many that a page would get fewer than
// kMinPageItems; one page (the root) when they fit in one.
std::int32_t PagesFor(std::size_t items) {
  const std::size_t slots = items + 1;  // each page takes its items and the item after it
  if (items <= kPageItems) return 1;
  const std::size_t wanted = (slots + kBulkPageItems) / (kBulkPageItems + 1);
  return static_cast<std::int32_t>(std::min(wanted, slots / (kMinPageItems + 1)));
}

class Builder {
 public:
  Builder(Engine& engine, IndexFile& index)
      : engine_(engine), index_(index), page_size_(PageRecordSize(index.KeyLen)) {}

  // Writes `level` as pages numbered from the file's next record on, and
  // returns the level above it (empty when `level` became the root).
  Level WriteLevel(const Level& level) {
    const std::size_t total = level.items.size();
    const std::int32_t pages = PagesFor(total);
    const std::size_t slots = total + 1;
    Level above;
    above.first_child = index_.File.SlotCount + static_cast<std::int32_t>(pending_pages());
    std::size_t at = 0;
    std::int32_t child = level.first_child;
    for (std::int32_t p = 0; p < pages; ++p) {
      // Slots spread evenly, the first pages taking one more.
      const std::size_t share = slots / pages + (static_cast<std::size_t>(p) < slots % pages);
      const std::size_t count = p + 1 == pages ? total - at : share - 1;
      IndexPage page;
      page.Count = static_cast<std::uint8_t>(count);
      page.LeftChild = child;
      for (std::size_t i = 1; i <= count; ++i) page.Items[i] = level.items[at++];
      const std::int32_t number = Emit(page);
      if (p + 1 < pages) {
        IndexItem separator = level.items[at++];
        child = separator.ChildRef;
        separator.ChildRef = number + 1;
        above.items.push_back(separator);
      }
    }
    Write();
    root_ = index_.File.SlotCount - 1;
    return above;
  }

  std::int32_t root() const { return root_; }

 private:
  std::size_t pending_pages() const { return pending_.size() / page_size_; }

  // Packs `page` after the pages waiting to be written; returns its number.
  std::int32_t Emit(const IndexPage& page) {
    const std::int32_t number = index_.File.SlotCount + static_cast<std::int32_t>(pending_pages());
    const std::size_t at = pending_.size();
    pending_.resize(at + page_size_);
    PackPage(page, index_.KeyLen, std::span(pending_).subspan(at, page_size_));
    if (pending_.size() >= kWriteBytes) Write();
    return number;
  }

  void Write() {
    if (pending_.empty()) return;
    AppendRecs(engine_, index_.File, pending_);
    pending_.clear();
  }

  Engine& engine_;
  IndexFile& index_;
  const std::size_t page_size_;
  std::vector<std::uint8_t> pending_;
  std::int32_t root_ = 0;
};

void RequireEmptyIndex(Engine& engine, const IndexFile& index) {
  if (!index.File.IsOpen()) FailWith(engine, kFileNotOpen, index.File, 0);
  if (index.Root != 0 || index.File.SlotCount != 1) {
    FailWith(engine, kInvalidRecordNumber, index.File, index.File.SlotCount);
  }
}

// Writes the sorted `entries` into the empty `index` and flushes it.
void WriteSortedEntries(Engine& engine, IndexFile& index, std::vector<IndexEntry> entries) {
  if (!entries.empty()) {
    Level level;
    level.items.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      level.items[i].RecRef = entries[i].second;
      level.items[i].SetKey(entries[i].first);
    }
    entries = {};
    Builder builder(engine, index);
    while (!level.items.empty()) level = builder.WriteLevel(level);
    index.Root = builder.root();
  }
  index.Depth = 0;
  FlushIndex(engine, index);
}

}  // namespace

void SortForBuild(std::vector<IndexEntry>& entries, std::uint8_t key_len, bool allow_duplicates) {
  for (IndexEntry& entry : entries) {
    if (entry.first.size() > key_len) entry.first.resize(key_len);
  }
  SortEntries(entries);
  const auto equal = [allow_duplicates](const IndexEntry& a, const IndexEntry& b) {
    return CompareEntries(a.first, a.second, b.first, b.second, allow_duplicates) == 0;
  };
  entries.erase(std::unique(entries.begin(), entries.end(), equal), entries.end());
}

void SortEachForBuild(std::span<EntryList> lists) {
  // Every list but the last on a thread of its own, the last on this one.
  std::vector<std::future<void>> sorting;
  for (std::size_t i = 0; i + 1 < lists.size(); ++i) {
    EntryList& list = lists[i];
    sorting.push_back(std::async(std::launch::async, [&list] {
      SortForBuild(list.entries, list.key_len, list.allow_duplicates);
    }));
  }
  if (!lists.empty()) {
    EntryList& last = lists.back();
    SortForBuild(last.entries, last.key_len, last.allow_duplicates);
  }
  for (std::future<void>& sorted : sorting) sorted.get();
}

void BuildIndex(Engine& engine, IndexFile& index, std::vector<IndexEntry> entries) {
  std::vector<IndexBuild> build(1);
  build[0] = {&index, std::move(entries)};
  BuildIndexes(engine, std::move(build));
}

void BuildIndexes(Engine& engine, std::vector<IndexBuild> builds) {
  RoutineScope routine(engine, "BuildIndex");
  std::vector<EntryList> lists;
  for (IndexBuild& build : builds) {
    RequireEmptyIndex(engine, *build.index);
    lists.push_back({std::move(build.entries), build.index->KeyLen, build.index->AllowDuplicates});
  }
  SortEachForBuild(lists);
  for (std::size_t i = 0; i < builds.size(); ++i) {
    WriteSortedEntries(engine, *builds[i].index, std::move(lists[i].entries));
  }
}

}  // namespace db
