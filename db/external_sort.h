// A sort of fixed-length items that need not all fit in memory. The items
// live in a few large page buffers and, when those overflow, in the work file
// SOWRK.$$$ in the current directory (created only then, always deleted at
// the end). They are sorted in place by a non-recursive quicksort that keeps
// at most three pages in use at once.
//
// Work file layout: 128-byte blocks; page p (ItemsPerPage items of itemLen
// bytes from item p * ItemsPerPage on) occupies blocks p * PageBlocks ...
// (p + 1) * PageBlocks - 1.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "os/file_system.h"

namespace db {

// Results of SortItems.
inline constexpr std::int16_t kSortDone = 0;
inline constexpr std::int16_t kSortNoMemory = 3;
inline constexpr std::int16_t kSortItemTooShort = 8;
inline constexpr std::int16_t kSortTooManyItems = 9;
inline constexpr std::int16_t kSortPageWriteFailed = 10;
inline constexpr std::int16_t kSortPageReadFailed = 11;
inline constexpr std::int16_t kSortWorkFileNotCreated = 12;

inline constexpr std::string_view kSortWorkFileName = "SOWRK.$$$";
inline constexpr int kMaxSortItems = 32767;
// A sort takes a quarter of the memory the system has available, and never
// more than kSortMemoryCeiling: enough for 32,767 character records (3350
// bytes each) to sort without the work file.
inline constexpr std::uint64_t kSortMemoryCeiling = std::uint64_t{256} << 20;
inline constexpr std::uint64_t kSortMemoryShare = 4;

// The memory a sort takes when `available` bytes are free and it may take
// at most `limit`.
std::uint64_t SortMemoryFor(std::uint64_t available, std::uint64_t limit = kSortMemoryCeiling);

// The page layout a sort chooses for its memory.
struct SortSizing {
  int page_count = 0;
  int page_blocks = 0;  // 128-byte blocks per page
  int items_per_page = 0;
};

// Sizing for free memory `memory` and items of `itemLen` bytes; nothing
// (items_per_page 0) when a page cannot hold one item.
SortSizing SizeSort(std::uint64_t memory, int itemLen);

class ExternalSort {
 public:
  using Procedure = std::function<void()>;
  // True when item `a` sorts before item `b` (itemLen bytes each).
  using LessFunction = std::function<bool(const std::uint8_t* a, const std::uint8_t* b)>;

  // `available_memory` reports free memory; the sort sizes its pages for
  // SortMemoryFor(that, `memory_limit`) (tests give a small limit to send
  // items through the work file). Page buffers are taken as the items reach
  // them, so a small sort takes little of that memory.
  ExternalSort(os::FileSystem& files, std::function<std::uint64_t()> available_memory,
               std::uint64_t memory_limit = kSortMemoryCeiling);

  // The whole sort: `feed` calls FeedItem for every item, then the items are
  // sorted with `less` (not stably), then `take` calls TakeItem until
  // AllTaken. Returns a result code above; after a failure the remaining
  // phases are skipped and nothing is shown.
  std::int16_t SortItems(std::int16_t itemLen, const Procedure& feed, const LessFunction& less,
                         const Procedure& take);
  // Adds a copy of `item` (itemLen bytes). Does nothing after a failure.
  void FeedItem(const std::uint8_t* item);
  // Copies the next item in order to `item`. Does nothing after a failure.
  void TakeItem(std::uint8_t* item);
  bool AllTaken() const;

 private:
  struct PageBuffer {
    std::vector<std::uint8_t> bytes;
    int slot_page = 0;
    bool dirty = false;
  };

  int PageOf(int item) const;
  std::uint8_t* ItemAt(int item);
  void WritePage(PageBuffer& buffer);
  void ReadPage(PageBuffer& buffer, int page);
  void EnsurePage(int a, int b, int c);
  void StartWorkFile();
  void Quicksort(const LessFunction& less);
  void Swap(int i, int j);
  void Cleanup();

  os::FileSystem& files_;
  std::function<std::uint64_t()> available_memory_;
  std::uint64_t memory_limit_;

  std::int16_t result_ = kSortDone;
  int item_len_ = 0;
  SortSizing sizing_;
  std::vector<PageBuffer> buffers_;
  std::vector<int> resident_;  // page -> buffer holding it, or -1
  std::vector<std::uint8_t> pivot_;
  std::vector<std::uint8_t> swap_;
  std::unique_ptr<os::File> work_file_;
  int count_ = 0;
  int input_page_ = 0;
  int input_index_ = 0;
  int output_ = 0;
};

}  // namespace db
