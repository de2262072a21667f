// Insertion with page splits.
#include <optional>
#include <string>

#include "db/fatal_error.h"
#include "db/index_file.h"
#include "db/page_search.h"
#include "db/page_stack.h"

namespace db {
namespace {

class Inserter {
 public:
  Inserter(Engine& engine, IndexFile& index, std::int32_t recNo, const std::string& key)
      : engine_(engine), index_(index), rec_no_(recNo), key_(key) {}

  // Inserts into the subtree at `page_number` (0: below a leaf). Returns the
  // item that must go into the parent when the page split.
  std::optional<IndexItem> Insert(std::int32_t page_number, int level) {
    if (page_number == 0) {
      IndexItem item;
      item.RecRef = rec_no_;
      item.SetKey(key_);
      return item;
    }
    if (level > kMaxPathDepth) ReportDamage(engine_, index_.File, page_number);
    std::int32_t child;
    int less;
    {
      const IndexPage& page = FetchPage(engine_, index_, page_number).page;
      const PageSearch search = SearchPage(index_, page, key_, rec_no_);
      if (search.found) {
        engine_.OK = false;
        return std::nullopt;
      }
      less = search.less;
      child = page.ChildOf(less);
    }
    std::optional<IndexItem> rising = Insert(child, level + 1);
    if (!rising) return std::nullopt;
    PageSlot& slot = FetchPage(engine_, index_, page_number);
    MarkDirty(slot);
    IndexPage& page = slot.page;
    if (page.Count < kPageItems) {
      ++page.Count;
      for (int i = page.Count; i > less + 1; --i) page.Items[i] = page.Items[i - 1];
      page.Items[less + 1] = *rising;
      return std::nullopt;
    }
    return Split(page, less, *rising);
  }

 private:
  // Splits the full `page` while placing `item` after position `less`;
  // returns the median, which goes up to the parent.
  IndexItem Split(IndexPage& page, int less, const IndexItem& item) {
    PageSlot& fresh_slot = AllocPage(engine_, index_);
    IndexPage& fresh = fresh_slot.page;
    IndexItem median;
    if (less < kMinPageItems) {
      median = page.Items[13];
      for (int i = 13; i > less + 1; --i) page.Items[i] = page.Items[i - 1];
      page.Items[less + 1] = item;
      for (int i = 1; i <= 13; ++i) fresh.Items[i] = page.Items[13 + i];
    } else if (less == kMinPageItems) {
      median = item;
      for (int i = 1; i <= 13; ++i) fresh.Items[i] = page.Items[13 + i];
    } else {
      median = page.Items[14];
      const int place = less - 13;
      for (int i = 1; i < place; ++i) fresh.Items[i] = page.Items[14 + i];
      fresh.Items[place] = item;
      for (int i = place + 1; i <= 13; ++i) fresh.Items[i] = page.Items[13 + i];
    }
    page.Count = kMinPageItems;
    fresh.Count = kMinPageItems;
    fresh.LeftChild = median.ChildRef;
    median.ChildRef = fresh_slot.page_number;
    MarkDirty(fresh_slot);
    return median;
  }

  Engine& engine_;
  IndexFile& index_;
  const std::int32_t rec_no_;
  const std::string& key_;
};

}  // namespace

void AddKey(Engine& engine, IndexFile& index, std::int32_t recNo, std::string& key) {
  RoutineScope routine(engine, "AddKey");
  RequireOpenIndex(engine, index);
  ClipKey(index, key);
  engine.OK = true;
  index.Changing = true;
  Inserter inserter(engine, index, recNo, key);
  if (std::optional<IndexItem> rising = inserter.Insert(index.Root, 1)) {
    PageSlot& slot = AllocPage(engine, index);
    slot.page.Count = 1;
    slot.page.LeftChild = index.Root;
    slot.page.Items[1] = *rising;
    MarkDirty(slot);
    index.Root = slot.page_number;
  }
  index.Depth = 0;
  index.Changing = false;
}

}  // namespace db
