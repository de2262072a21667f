// The page stack: 20 cached index pages shared by every open index, replaced
// least recently used first, with changed pages written back when they are
// pushed out or flushed.
#pragma once

#include <array>
#include <cstdint>

#include "db/index_page.h"

namespace db {

struct Engine;
struct IndexFile;

inline constexpr int kPageStackSlots = 20;

struct PageSlot {
  IndexPage page;              // unpacked, full width
  IndexFile* owner = nullptr;  // none: the slot is free
  std::int32_t page_number = 0;
  bool dirty = false;
};

struct PageStack {
  PageStack();
  std::array<PageSlot, kPageStackSlots> slots;
  // Slot numbers (0-19), least recently used first.
  std::array<int, kPageStackSlots> ranking;
  // Every FetchPage, and those that found the page cached: for measuring.
  std::uint64_t fetches = 0;
  std::uint64_t hits = 0;
};

// The cached page `page_number` of `index`, read (after writing back the
// least recently used slot when it is dirty) when it is not cached. The slot
// becomes the most recently used. A page that cannot be right ends in the
// fatal path with code 1006.
PageSlot& FetchPage(Engine& engine, IndexFile& index, std::int32_t page_number);

// A slot for a new page of `index`, numbered by the file's allocation rule
// (free chain first). Its contents are leftovers for the caller to fill.
PageSlot& AllocPage(Engine& engine, IndexFile& index);

inline void MarkDirty(PageSlot& slot) { slot.dirty = true; }

// Frees the slot's page record in its owner's file and empties the slot.
void ReleasePage(Engine& engine, PageSlot& slot);

// Writes back every dirty page of `index` and sets the file's `RootRef` to
// the index's `Root`. The pages stay cached, now clean: the next change
// finds them without reading them again.
void WriteBackPages(Engine& engine, IndexFile& index);

// WriteBackPages, then empties the slots of `index` (before it is closed).
void FlushPageStack(Engine& engine, IndexFile& index);

// Empties the slots of `index` without writing them back.
void DropIndexPages(Engine& engine, const IndexFile& index);

}  // namespace db
