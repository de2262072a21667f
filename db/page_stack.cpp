#include "db/page_stack.h"

#include <algorithm>
#include <numeric>

#include "db/data_file.h"
#include "db/engine.h"
#include "db/fatal_error.h"
#include "db/index_file.h"

namespace db {
namespace {

void PromoteSlot(PageStack& stack, int slot) {
  auto& ranking = stack.ranking;
  auto found = std::find(ranking.begin(), ranking.end(), slot);
  if (found == ranking.end()) return;
  std::rotate(found, found + 1, ranking.end());
}

void WriteBack(Engine& engine, PageSlot& slot) {
  IndexFile& owner = *slot.owner;
  PackPage(slot.page, owner.KeyLen, engine.ScratchBuffer);
  PutRec(engine, owner.File, slot.page_number, engine.ScratchBuffer);
  slot.dirty = false;
}

// The least recently used slot, written back and emptied.
int TakeLeastRecentSlot(Engine& engine) {
  const int number = engine.Pages.ranking.front();
  PageSlot& slot = engine.Pages.slots[number];
  if (slot.owner && slot.dirty) WriteBack(engine, slot);
  slot.owner = nullptr;
  slot.dirty = false;
  return number;
}

}  // namespace

PageStack::PageStack() { std::iota(ranking.begin(), ranking.end(), 0); }

PageSlot& FetchPage(Engine& engine, IndexFile& index, std::int32_t page_number) {
  PageStack& stack = engine.Pages;
  ++stack.fetches;
  for (int number = 0; number < kPageStackSlots; ++number) {
    PageSlot& slot = stack.slots[number];
    if (slot.owner == &index && slot.page_number == page_number) {
      ++stack.hits;
      PromoteSlot(stack, number);
      return slot;
    }
  }
  DataFile& file = index.File;
  if (page_number < 1 || page_number >= file.SlotCount) {
    ReportDamage(engine, file, page_number);
  }
  const int number = TakeLeastRecentSlot(engine);
  PageSlot& slot = stack.slots[number];
  GetRec(engine, file, page_number, engine.ScratchBuffer);
  const PageLimits limits{index.KeyLen, index.AllowDuplicates, page_number, file.SlotCount};
  if (!UnpackPage(engine.ScratchBuffer, limits, slot.page)) {
    ReportDamage(engine, file, page_number);
  }
  slot.owner = &index;
  slot.page_number = page_number;
  PromoteSlot(stack, number);
  return slot;
}

PageSlot& AllocPage(Engine& engine, IndexFile& index) {
  const int number = TakeLeastRecentSlot(engine);
  PageSlot& slot = engine.Pages.slots[number];
  slot.page_number = AllocateRecord(engine, index.File);
  slot.owner = &index;
  PromoteSlot(engine.Pages, number);
  return slot;
}

void ReleasePage(Engine& engine, PageSlot& slot) {
  FreeRecord(engine, slot.owner->File, slot.page_number);
  slot.owner = nullptr;
  slot.dirty = false;
}

void WriteBackPages(Engine& engine, IndexFile& index) {
  for (PageSlot& slot : engine.Pages.slots) {
    if (slot.owner == &index && slot.dirty) WriteBack(engine, slot);
  }
  index.File.RootRef = index.Root;
}

void FlushPageStack(Engine& engine, IndexFile& index) {
  WriteBackPages(engine, index);
  DropIndexPages(engine, index);
}

void DropIndexPages(Engine& engine, const IndexFile& index) {
  for (PageSlot& slot : engine.Pages.slots) {
    if (slot.owner == &index) {
      slot.owner = nullptr;
      slot.dirty = false;
    }
  }
}

}  // namespace db
