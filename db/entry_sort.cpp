#include "db/entry_sort.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <tuple>

namespace db {
namespace {

// Key bytes zero-padded to the longest key, then the key's length, then the
// record number big-endian with its sign bit flipped (so that negative
// numbers, which only a damaged file holds, come first as they do in a pair).
// Two keys equal up to the padding differ in their lengths, which then
// order the shorter first, as a comparison of the keys themselves does.
constexpr std::size_t kKeyBytes = MaxKeyLen;
constexpr std::size_t kLengthAt = kKeyBytes;
constexpr std::size_t kRecAt = kKeyBytes + 1;

struct SortItem {
  std::array<std::uint8_t, kKeyBytes + 5> bytes;
  std::uint32_t origin;  // where the entry stands before the sort
};

SortItem ItemOf(const IndexEntry& entry, std::uint32_t origin) {
  SortItem item{};
  item.origin = origin;
  const std::string& key = entry.first;
  std::memcpy(item.bytes.data(), key.data(), key.size());
  item.bytes[kLengthAt] = static_cast<std::uint8_t>(key.size());
  const std::uint32_t rec = static_cast<std::uint32_t>(entry.second) ^ 0x80000000u;
  for (std::size_t i = 0; i < 4; ++i) {
    item.bytes[kRecAt + i] = static_cast<std::uint8_t>(rec >> (24 - 8 * i));
  }
  return item;
}

// Below this many items a bucket is sorted by comparison.
constexpr std::ptrdiff_t kRadixCutoff = 48;

// Orders items by their bytes from `at` on (those before agree).
bool Less(const SortItem& a, const SortItem& b, std::size_t at) {
  return std::memcmp(a.bytes.data() + at, b.bytes.data() + at, a.bytes.size() - at) < 0;
}

// Sorts [first, last), whose items agree in their bytes before `at`: by the
// byte at `at` into 256 buckets (through `scratch`, as long as the range),
// then each bucket by the bytes after it. A run already in order (equal
// keys come in record order from a scan) is left as it is.
void RadixSort(SortItem* first, SortItem* last, std::size_t at, SortItem* scratch) {
  const std::size_t width = std::tuple_size_v<decltype(SortItem::bytes)>;
  const auto less = [&at](const SortItem& a, const SortItem& b) { return Less(a, b, at); };
  if (std::is_sorted(first, last, less)) return;
  if (last - first < kRadixCutoff) return std::sort(first, last, less);
  std::array<std::size_t, 257> starts{};
  for (;;) {
    starts.fill(0);
    for (const SortItem* item = first; item != last; ++item) ++starts[item->bytes[at] + 1];
    // All in one bucket: nothing to move, the next byte decides.
    const bool one_bucket = std::any_of(starts.begin() + 1, starts.end(), [&](std::size_t n) {
      return n == static_cast<std::size_t>(last - first);
    });
    if (!one_bucket) break;
    if (++at == width) return;
  }
  for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
  std::array<std::size_t, 256> next{};
  std::copy_n(starts.begin(), 256, next.begin());
  for (const SortItem* item = first; item != last; ++item) scratch[next[item->bytes[at]]++] = *item;
  std::copy(scratch, scratch + (last - first), first);
  for (std::size_t b = 0; b < 256; ++b) {
    if (starts[b + 1] - starts[b] > 1) {
      RadixSort(first + starts[b], first + starts[b + 1], at + 1, scratch + starts[b]);
    }
  }
}

}  // namespace

void SortEntries(std::vector<IndexEntry>& entries) {
  const bool fits = std::all_of(entries.begin(), entries.end(), [](const IndexEntry& entry) {
    return entry.first.size() <= kKeyBytes;
  });
  if (!fits || entries.size() > UINT32_MAX) return std::sort(entries.begin(), entries.end());
  std::vector<SortItem> items;
  items.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    items.push_back(ItemOf(entries[i], static_cast<std::uint32_t>(i)));
  }
  std::vector<SortItem> scratch(items.size());
  RadixSort(items.data(), items.data() + items.size(), 0, scratch.data());
  // The entries themselves move into their places: no key is copied.
  std::vector<IndexEntry> sorted;
  sorted.reserve(entries.size());
  for (const SortItem& item : items) sorted.push_back(std::move(entries[item.origin]));
  entries = std::move(sorted);
}

std::vector<RepeatedKey> KeepFirstOfEachKey(std::vector<IndexEntry>& entries) {
  SortEntries(entries);
  std::vector<RepeatedKey> repeated;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (kept > 0 && entries[i].first == entries[kept - 1].first) {
      repeated.push_back(
          {std::move(entries[i].first), entries[i].second, entries[kept - 1].second});
    } else {
      if (kept != i) entries[kept] = std::move(entries[i]);
      ++kept;
    }
  }
  entries.resize(kept);
  std::sort(repeated.begin(), repeated.end(),
            [](const RepeatedKey& a, const RepeatedKey& b) { return a.rec_no < b.rec_no; });
  return repeated;
}

}  // namespace db
