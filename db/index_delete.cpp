// Deletion with borrowing from and merging with neighbour pages, and the
// root shrinking when it empties.
#include <string>

#include "db/fatal_error.h"
#include "db/index_file.h"
#include "db/page_search.h"
#include "db/page_stack.h"

namespace db {
namespace {

// Carries out one deletion by recursion from the root. Each level reports through underflow_
// whether the page it worked on fell below 13 items, and the caller, which knows the parent,
// repairs it on the way back. The record number and key are references to the caller's variables,
// so the object must not outlive the call that made it.
class Deleter {
 public:
  Deleter(Engine& engine, IndexFile& index, std::int32_t& recNo, const std::string& key)
      : engine_(engine), index_(index), rec_no_(recNo), key_(key) {}

  bool underflow() const { return underflow_; }

  void Delete(std::int32_t page_number, int level) {
    // Reached below a leaf or in an empty tree: the entry does not exist, no page has been
    // changed, and nothing needs repair.
    if (page_number == 0) {
      engine_.OK = false;
      underflow_ = false;
      return;
    }
    PageSlot& slot = FetchUntouched(page_number, level);
    IndexPage& page = slot.page;
    const PageSearch search = SearchPage(index_, page, key_, rec_no_);
    // On a hit `less` is the item just before the found one, so this is the subtree directly left
    // of it, where its predecessor lies.
    const std::int32_t child = page.ChildOf(search.less);
    if (search.found) {
      // Tells the caller which record the removed entry named.
      rec_no_ = page.Items[search.at].RecRef;
      if (child == 0) {
        --page.Count;
        // This is also set for a root with fewer than 13 items, which is allowed; DeleteKey sorts
        // that case out.
        underflow_ = page.Count < kMinPageItems;
        // The count is already lowered, so i + 1 ends at the old last item. Removing item 13 of 14
        // makes one move, 14 to 13.
        for (int i = search.at; i <= page.Count; ++i) {
          page.Items[i] = page.Items[i + 1];
        }
        MarkDirty(slot);
        return;
      }
      // An inner item separates two subtrees and cannot simply vanish. The greatest entry before
      // it can take its place without disturbing the order.
      ReplaceByPredecessor(child, level + 1, page_number, search.at);
    } else {
      Delete(child, level + 1);
    }
    if (underflow_) Rebalance(page_number, child, search.less);
  }

 private:
  // A page not yet changed by this deletion: below the root it must hold
  // at least 13 items, or the rebalancing below could not be right.
  PageSlot& FetchUntouched(std::int32_t page_number, int level) {
    // Ends the descent when links form a loop.
    if (level > kMaxPathDepth) ReportDamage(engine_, index_.File, page_number);
    PageSlot& slot = FetchPage(engine_, index_, page_number);
    if (level > 1 && slot.page.Count < kMinPageItems) {
      ReportDamage(engine_, index_.File, page_number);
    }
    return slot;
  }

  // Replaces item `at` of page `target` by the greatest entry of the
  // subtree at `page_number`, removing it there.
  void ReplaceByPredecessor(std::int32_t page_number, int level, std::int32_t target, int at) {
    const IndexPage& page = FetchUntouched(page_number, level).page;
    const int count = page.Count;
    // The child of the last item is the rightmost subtree, so following it down leads to the
    // greatest entry.
    const std::int32_t child = page.Items[count].ChildRef;
    if (child != 0) {
      ReplaceByPredecessor(child, level + 1, target, at);
      if (underflow_) Rebalance(page_number, child, count);
      return;
    }
    PageSlot& target_slot = FetchPage(engine_, index_, target);
    PageSlot& leaf_slot = FetchPage(engine_, index_, page_number);
    IndexPage& leaf = leaf_slot.page;
    IndexItem predecessor = leaf.Items[leaf.Count];
    // The moved item takes over the child of the one it replaces, or the subtree to the right
    // would be lost.
    predecessor.ChildRef = target_slot.page.Items[at].ChildRef;
    target_slot.page.Items[at] = predecessor;
    --leaf.Count;
    underflow_ = leaf.Count < kMinPageItems;
    MarkDirty(leaf_slot);
    MarkDirty(target_slot);
  }

  // The child `child` (ChildOf(position) of `parent`) holds 12 items: takes
  // items from a neighbour or merges with it.
  void Rebalance(std::int32_t parent, std::int32_t child, int position) {
    PageSlot& parent_slot = FetchPage(engine_, index_, parent);
    PageSlot& child_slot = FetchPage(engine_, index_, child);
    // One deletion takes one item from a page that had at least 13, so the count must be 12. The
    // fixed positions used when items are moved depend on it.
    if (child_slot.page.Count != kMinPageItems - 1) {
      ReportDamage(engine_, index_.File, child);
    }
    // The last child has no right neighbour and uses the left one.
    if (position < parent_slot.page.Count) {
      WithRightNeighbour(parent_slot, child_slot, position + 1);
    } else {
      WithLeftNeighbour(parent_slot, child_slot, position);
    }
  }

  PageSlot& FetchNeighbour(std::int32_t page_number) {
    PageSlot& slot = FetchPage(engine_, index_, page_number);
    if (slot.page.Count < kMinPageItems) {
      ReportDamage(engine_, index_.File, page_number);
    }
    return slot;
  }

  // Item r of the parent separates the two pages. Items move through it: it goes down into the
  // child, and when borrowing, one from the neighbour goes up.
  void WithRightNeighbour(PageSlot& parent_slot, PageSlot& child_slot, int r) {
    IndexPage& parent = parent_slot.page;
    IndexPage& child = child_slot.page;
    const std::int32_t neighbour_number = parent.Items[r].ChildRef;
    PageSlot& neighbour_slot = FetchNeighbour(neighbour_number);
    IndexPage& neighbour = neighbour_slot.page;
    // A neighbour of 20 gives k = 4: the child gets the separator and three items, a fourth goes
    // up, and both pages end with 16. A neighbour of 13 gives 0 and the pages merge.
    const int k = (neighbour.Count - 12) / 2;
    child.Items[13] = parent.Items[r];
    child.Items[13].ChildRef = neighbour.LeftChild;
    if (k > 0) {
      for (int i = 1; i < k; ++i) child.Items[13 + i] = neighbour.Items[i];
      parent.Items[r] = neighbour.Items[k];
      parent.Items[r].ChildRef = neighbour_number;
      // Read before the shift below overwrites item k, and after the child has taken the old left
      // child.
      neighbour.LeftChild = neighbour.Items[k].ChildRef;
      neighbour.Count = static_cast<std::uint8_t>(neighbour.Count - k);
      for (int i = 1; i <= neighbour.Count; ++i) {
        neighbour.Items[i] = neighbour.Items[i + k];
      }
      child.Count = static_cast<std::uint8_t>(12 + k);
      underflow_ = false;
      MarkDirty(neighbour_slot);
    } else {
      // 12 items, the separator and 13 more make exactly a full page of 26.
      for (int i = 1; i <= 13; ++i) child.Items[13 + i] = neighbour.Items[i];
      for (int i = r; i < parent.Count; ++i) parent.Items[i] = parent.Items[i + 1];
      child.Count = kPageItems;
      --parent.Count;
      ReleasePage(engine_, neighbour_slot);
      // The parent gave up its separator and may now be short itself, which its own caller
      // repairs.
      underflow_ = parent.Count < kMinPageItems;
    }
    MarkDirty(child_slot);
    MarkDirty(parent_slot);
  }

  void WithLeftNeighbour(PageSlot& parent_slot, PageSlot& child_slot, int r) {
    IndexPage& parent = parent_slot.page;
    IndexPage& child = child_slot.page;
    PageSlot& neighbour_slot = FetchNeighbour(parent.ChildOf(r - 1));
    IndexPage& neighbour = neighbour_slot.page;
    int c = neighbour.Count + 1;
    const int k = (c - 13) / 2;
    if (k > 0) {
      // Runs from the top down so that no item is overwritten before it has moved.
      for (int i = 12; i >= 1; --i) child.Items[i + k] = child.Items[i];
      child.Items[k] = parent.Items[r];
      child.Items[k].ChildRef = child.LeftChild;
      // With 20 items in the neighbour c goes from 21 to 17: items 18 to 20 move to the child, 17
      // goes up, and 16 stay.
      c -= k;
      for (int i = 1; i < k; ++i) child.Items[i] = neighbour.Items[c + i];
      child.LeftChild = neighbour.Items[c].ChildRef;
      parent.Items[r] = neighbour.Items[c];
      parent.Items[r].ChildRef = child_slot.page_number;
      neighbour.Count = static_cast<std::uint8_t>(c - 1);
      child.Count = static_cast<std::uint8_t>(12 + k);
      underflow_ = false;
      MarkDirty(child_slot);
    } else {
      // The left page survives here: the separator becomes item 14, followed by the child's 12 as
      // items 15 to 26.
      neighbour.Items[c] = parent.Items[r];
      neighbour.Items[c].ChildRef = child.LeftChild;
      for (int i = 1; i <= 12; ++i) neighbour.Items[14 + i] = child.Items[i];
      neighbour.Count = kPageItems;
      // Rebalance comes here only for the last child, so r is the last item and lowering the count
      // drops it without a shift.
      --parent.Count;
      ReleasePage(engine_, child_slot);
      underflow_ = parent.Count < kMinPageItems;
    }
    MarkDirty(neighbour_slot);
    MarkDirty(parent_slot);
  }

  Engine& engine_;
  IndexFile& index_;
  std::int32_t& rec_no_;
  const std::string& key_;
  bool underflow_ = false;
};

}  // namespace

void DeleteKey(Engine& engine, IndexFile& index, std::int32_t& recNo, std::string& key) {
  RoutineScope routine(engine, "DeleteKey");
  RequireOpenIndex(engine, index);
  ClipKey(index, key);
  engine.OK = true;
  // Stays set if the deletion is cut short, and CloseIndex then drops the index instead of writing
  // half-changed pages.
  index.Changing = true;
  Deleter deleter(engine, index, recNo, key);
  deleter.Delete(index.Root, 1);
  if (deleter.underflow()) {
    PageSlot& root = FetchPage(engine, index, index.Root);
    if (root.page.Count == 0) {
      // A root without items has just its left child, which becomes the root. If the root was a
      // leaf this is 0, and the tree is empty.
      const std::int32_t new_root = root.page.LeftChild;
      ReleasePage(engine, root);
      index.Root = new_root;
    }
  }
  // Items and pages may have moved, so a remembered path no longer holds.
  index.Depth = 0;
  index.Changing = false;
}

}  // namespace db
