/*
 * Sorts fixed-length items through a set of page buffers, spilling to a work file when the input
 * outgrows them. SortItems runs the phases in order: the caller's feed fills pages, the quicksort
 * rearranges items in place, and the caller's take reads them back from the first. Items are
 * addressed by number; a page must be made resident before a pointer into it is taken, and that
 * pointer holds only until the next page change. The first failure stays in `result_`, which the
 * later steps test before doing more work.
 */
#include "db/external_sort.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace db {
namespace {

constexpr int kBlockSize = 128;
constexpr std::int64_t kReserve = 2000;
constexpr std::int64_t kPageSpan = 65534;
constexpr int kNoPage = -1;

// A part of the items still to be sorted; both ends belong to it.
struct Range {
  int left;
  int right;
};

}  // namespace

// For 100,000 bytes and items of 100, spare is 97,800, which gives 3 pages. 97,800 / 128 / 3 is
// 254 blocks, rounded down to 252, and 252 * 128 / 100 makes 322 items per page. The memory is
// capped before the cast so that a huge value cannot turn negative.
SortSizing SizeSort(std::uint64_t memory, int itemLen) {
  const std::int64_t spare =
      static_cast<std::int64_t>(std::min<std::uint64_t>(memory, INT64_MAX / 2)) -
      2 * static_cast<std::int64_t>(itemLen) - kReserve;
  if (spare <= 0) return {};
  SortSizing sizing;
  // At least three pages, because EnsurePage must find a buffer to replace while it keeps two
  // others. The count is above spare / kPageSpan, so a page stays smaller than kPageSpan bytes.
  sizing.page_count = static_cast<int>(std::max<std::int64_t>(3, spare / kPageSpan + 1));
  std::int64_t blocks = spare / kBlockSize / sizing.page_count;
  if (blocks > 20) blocks -= blocks % 4;
  sizing.page_blocks = static_cast<int>(blocks);
  // Rounded down, so no item crosses a page boundary; the bytes left at the end of a page are
  // unused.
  sizing.items_per_page = static_cast<int>(blocks * kBlockSize / std::max(itemLen, 1));
  return sizing;
}

std::uint64_t SortMemoryFor(std::uint64_t available, std::uint64_t limit) {
  return std::min(available / kSortMemoryShare, limit);
}

ExternalSort::ExternalSort(os::FileSystem& files, std::function<std::uint64_t()> available_memory,
                           std::uint64_t memory_limit)
    : files_(files), available_memory_(std::move(available_memory)), memory_limit_(memory_limit) {}

std::int16_t ExternalSort::SortItems(std::int16_t itemLen, const Procedure& feed,
                                     const LessFunction& less, const Procedure& take) {
  result_ = kSortDone;
  count_ = 0;
  output_ = 0;
  if (itemLen < 2) {
    result_ = kSortItemTooShort;
    return result_;
  }
  item_len_ = itemLen;
  sizing_ = SizeSort(SortMemoryFor(available_memory_(), memory_limit_), itemLen);
  if (sizing_.items_per_page <= 0) {
    result_ = kSortNoMemory;
    return result_;
  }
  pivot_.assign(item_len_, 0);
  swap_.assign(item_len_, 0);
  buffers_.resize(sizing_.page_count);
  // Enough entries for every page the item limit allows: with 322 items per page this is 103, and
  // the last possible item, 32,766, lies on page 101.
  const int max_pages = kMaxSortItems / sizing_.items_per_page + 2;
  resident_.assign(std::max(max_pages, sizing_.page_count), kNoPage);
  for (int i = 0; i < sizing_.page_count; ++i) {
    buffers_[i].slot_page = i;
    buffers_[i].dirty = false;
    resident_[i] = i;
  }
  input_page_ = 0;
  input_index_ = 0;

  feed();
  if (result_ == kSortDone) {
    // The page last filled has never been written to the work file, so it must count as changed or
    // its items would be lost when its buffer is reused.
    for (PageBuffer& buffer : buffers_) buffer.dirty = true;
    Quicksort(less);
  }
  output_ = 0;
  if (result_ == kSortDone) take();
  Cleanup();
  return result_;
}

// Runs after success and failure alike and leaves `result_` as it is. The work file is closed
// before it is removed. With the buffers gone, a later FeedItem or TakeItem does nothing.
void ExternalSort::Cleanup() {
  if (work_file_) {
    work_file_->Close();
    work_file_.reset();
    files_.Remove(std::string(kSortWorkFileName));
  }
  while (!buffers_.empty()) buffers_.pop_back();
  resident_.clear();
  pivot_.clear();
  swap_.clear();
}

void ExternalSort::FeedItem(const std::uint8_t* item) {
  if (result_ != kSortDone || buffers_.empty()) return;
  if (count_ == kMaxSortItems) {
    result_ = kSortTooManyItems;
    return;
  }
  const int last = sizing_.page_count - 1;
  // Tested only when an item arrives for a new page, so input that exactly fills the buffers needs
  // no work file. With 3 pages of 322 items, 966 stay in memory and item 967 creates the file.
  if (input_index_ == 0 && input_page_ >= sizing_.page_count) {
    if (input_page_ == sizing_.page_count) {
      StartWorkFile();
      if (result_ != kSortDone) return;
    }
    // From here on the input passes through the last buffer alone: its full page is written, then
    // the buffer takes the next page number. The other buffers keep the first pages.
    PageBuffer& buffer = buffers_[last];
    WritePage(buffer);
    if (result_ != kSortDone) return;
    resident_[buffer.slot_page] = kNoPage;
    ++buffer.slot_page;
    resident_[buffer.slot_page] = last;
  }
  PageBuffer& buffer = buffers_[std::min(input_page_, last)];
  // Buffers are taken as the input reaches them: the work file and the
  // sort itself only ever touch buffers the input has filled.
  if (buffer.bytes.empty())
    buffer.bytes.resize(static_cast<std::size_t>(sizing_.page_blocks) * kBlockSize);
  std::memcpy(buffer.bytes.data() + static_cast<std::size_t>(input_index_) * item_len_, item,
              item_len_);
  ++count_;
  if (++input_index_ == sizing_.items_per_page) {
    input_index_ = 0;
    ++input_page_;
  }
}

// Writes all buffers but the last, which FeedItem writes itself right afterwards. Together they
// put every page filled so far into the file.
void ExternalSort::StartWorkFile() {
  os::OpenResult created = files_.Create(std::string(kSortWorkFileName));
  if (!created.file) {
    result_ = kSortWorkFileNotCreated;
    return;
  }
  work_file_ = std::move(created.file);
  for (int page = 0; page + 1 < sizing_.page_count; ++page) {
    WritePage(buffers_[page]);
  }
}

void ExternalSort::TakeItem(std::uint8_t* item) {
  if (AllTaken() || buffers_.empty()) return;
  // No third page is needed here, and kNoPage as an item number is negative, so PageOf turns it
  // into a page no buffer holds.
  EnsurePage(output_, count_ - 1, kNoPage);
  if (result_ != kSortDone) return;
  std::memcpy(item, ItemAt(output_), item_len_);
  ++output_;
}

bool ExternalSort::AllTaken() const { return result_ != kSortDone || output_ >= count_; }

int ExternalSort::PageOf(int item) const {
  return item < 0 ? kNoPage : item / sizing_.items_per_page;
}

// The item's page must be resident; otherwise the lookup would index the buffers with -1.
std::uint8_t* ExternalSort::ItemAt(int item) {
  PageBuffer& buffer = buffers_[resident_[PageOf(item)]];
  return buffer.bytes.data() + static_cast<std::size_t>(item % sizing_.items_per_page) * item_len_;
}

void ExternalSort::WritePage(PageBuffer& buffer) {
  if (result_ != kSortDone) return;
  // Page 2 with 252 blocks per page starts at byte 2 * 252 * 128 = 64,512. Whole pages are written
  // even when partly filled, so ReadPage can demand a full page back.
  const std::int64_t offset =
      static_cast<std::int64_t>(buffer.slot_page) * sizing_.page_blocks * kBlockSize;
  const os::IoResult written =
      work_file_ ? work_file_->Write(offset, buffer.bytes) : os::IoResult{1, 0};
  if (written.code != 0 || written.bytes != buffer.bytes.size()) {
    result_ = kSortPageWriteFailed;
  }
}

void ExternalSort::ReadPage(PageBuffer& buffer, int page) {
  if (result_ != kSortDone) return;
  const std::int64_t offset = static_cast<std::int64_t>(page) * sizing_.page_blocks * kBlockSize;
  const os::IoResult read =
      work_file_ ? work_file_->Read(offset, buffer.bytes) : os::IoResult{1, 0};
  if (read.code != 0 || read.bytes != buffer.bytes.size()) {
    result_ = kSortPageReadFailed;
  }
}

// Makes the page of item `a` resident without evicting those of `b` and `c`. The first buffer
// holding neither is replaced, and its page is written first if changed. The page tables are
// updated only after the read succeeded.
void ExternalSort::EnsurePage(int a, int b, int c) {
  if (result_ != kSortDone) return;
  const int page = PageOf(a);
  if (resident_[page] != kNoPage) return;
  const int keep_b = PageOf(b);
  const int keep_c = PageOf(c);
  for (int number = 0; number < sizing_.page_count; ++number) {
    PageBuffer& buffer = buffers_[number];
    if (buffer.slot_page == keep_b || buffer.slot_page == keep_c) continue;
    if (buffer.dirty) WritePage(buffer);
    ReadPage(buffer, page);
    if (result_ != kSortDone) return;
    resident_[buffer.slot_page] = kNoPage;
    buffer.slot_page = page;
    buffer.dirty = false;
    resident_[page] = number;
    return;
  }
}

// Both pages must be resident. They are marked dirty because EnsurePage drops an unmarked page
// without writing it. The caller leaves out `i` equal to `j`, since memcpy must not copy between
// overlapping ranges.
void ExternalSort::Swap(int i, int j) {
  std::uint8_t* first = ItemAt(i);
  std::uint8_t* second = ItemAt(j);
  std::memcpy(swap_.data(), first, item_len_);
  std::memcpy(first, second, item_len_);
  std::memcpy(second, swap_.data(), item_len_);
  buffers_[resident_[PageOf(i)]].dirty = true;
  buffers_[resident_[PageOf(j)]].dirty = true;
}

void ExternalSort::Quicksort(const LessFunction& less) {
  if (count_ == 0) return;
  // The larger part is always the one pushed, so 15 levels suffice for
  // 32,767 items.
  std::array<Range, 20> stack;
  int height = 0;
  stack[height++] = {0, count_ - 1};
  auto failed = [this] { return result_ != kSortDone; };
  while (height > 0) {
    auto [left, right] = stack[--height];
    while (left < right) {
      int i = left;
      int j = right;
      const int middle =
          static_cast<int>((static_cast<unsigned>(left) + static_cast<unsigned>(right)) / 2);
      EnsurePage(middle, i, j);
      if (failed()) return;
      // The pivot is copied because the swaps below may move the middle item.
      std::memcpy(pivot_.data(), ItemAt(middle), item_len_);
      do {
        EnsurePage(i, j, middle);
        if (failed()) return;
        // Items equal to the pivot stop both scans. The tests against `right` and `left` keep the
        // indexes in range whatever `less` answers.
        while (i < right && less(ItemAt(i), pivot_.data())) {
          EnsurePage(++i, j, middle);
          if (failed()) return;
        }
        // Brings in the page of `j` while keeping that of `i`, as does each step down below, so
        // both are resident for the swap.
        EnsurePage(j, i, middle);
        if (failed()) return;
        while (j > left && less(pivot_.data(), ItemAt(j))) {
          EnsurePage(--j, i, middle);
          if (failed()) return;
        }
        if (i <= j) {
          if (i != j) Swap(i, j);
          ++i;
          --j;
        }
      } while (i <= j);
      // With the range 0 to 9, `j` 2 and `i` 4, the part 4 to 9 is pushed and 0 to 2 is sorted
      // next; item 3, between them, is already in place.
      if (j - left < right - i) {
        if (i < right) stack[height++] = {i, right};
        right = j;
      } else {
        if (left < j) stack[height++] = {left, j};
        left = i;
      }
    }
  }
}

}  // namespace db
