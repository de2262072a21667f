// Index pages in memory and on disk.
//
// A page record of an index with key length KeyLen is
// P = 26 * (KeyLen + 9) + 5 bytes, little-endian:
//
//   offset                         size        field
//   0                              1           Count, items in use (1-26)
//   1                              4           LeftChild, int32 page number of
//                                              the subtree below Items[1]
//                                              (0 in a leaf)
//   5 + (i-1)*(KeyLen+9), i=1..26  KeyLen+9    item slot i:
//     +0                           4             RecRef, int32 data record
//     +4                           4             ChildRef, int32 page number
//                                                of the subtree after item i
//                                                (0 in a leaf)
//     +8                           1             key length (0-KeyLen)
//     +9                           KeyLen        key characters
//
// Only the first `key length` characters and the first Count slots carry
// meaning. This program writes zeros in the rest; readers ignore them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace db {

inline constexpr int MaxKeyLen = 30;
inline constexpr int kPageItems = 26;
inline constexpr int kMinPageItems = 13;

// A (key, record number) pair as the index stores it.
using IndexEntry = std::pair<std::string, std::int32_t>;

constexpr int PageRecordSize(int key_len) { return kPageItems * (key_len + 9) + 5; }

struct IndexItem {
  std::int32_t RecRef = 0;
  std::int32_t ChildRef = 0;
  std::uint8_t KeyLength = 0;  // never more than MaxKeyLen
  std::array<char, MaxKeyLen> KeyChars{};

  std::string_view Key() const { return {KeyChars.data(), KeyLength}; }
  // Stores `key`, cut to MaxKeyLen characters.
  void SetKey(std::string_view key);
};

struct IndexPage {
  std::uint8_t Count = 0;
  std::int32_t LeftChild = 0;
  // Items[1..Count] in ascending order; Items[0] is not used.
  std::array<IndexItem, kPageItems + 1> Items{};

  // The subtree after item `r` (r = 0: LeftChild).
  std::int32_t ChildOf(int r) const { return r == 0 ? LeftChild : Items[r].ChildRef; }
};

// Writes `page` as a record of `key_len` (<= MaxKeyLen) into `record`, which
// holds at least PageRecordSize(key_len) bytes.
void PackPage(const IndexPage& page, int key_len, std::span<std::uint8_t> record);

// What a page read from disk is checked against.
struct PageLimits {
  int key_len = 0;
  bool allow_duplicates = false;
  std::int32_t page_number = 0;  // the page's own number
  std::int32_t slot_count = 0;   // records in the file, header included
};

// Reads a page record into `page`. Returns false, leaving `page` unusable,
// when the record cannot be a page: a count of 0 or over 26, a key longer
// than the key length, a child link outside the file or to the page itself,
// a page that is partly leaf and partly inner, or items out of order.
bool UnpackPage(std::span<const std::uint8_t> record, const PageLimits& limits, IndexPage& page);

// Orders two entries: bytes compared unsigned over the common length, then
// the shorter key first; equal keys are ordered by record number only when
// `allow_duplicates`. Returns <0, 0 or >0.
int CompareEntries(std::string_view key_a, std::int32_t rec_a, std::string_view key_b,
                   std::int32_t rec_b, bool allow_duplicates);

}  // namespace db
