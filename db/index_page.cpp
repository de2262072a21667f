#include "db/index_page.h"

#include <algorithm>
#include <cstring>

#include "db/byte_order.h"

namespace db {
namespace {

constexpr std::size_t kItemsStart = 5;

bool IsLinkInFile(std::int32_t link, const PageLimits& limits) {
  return link == 0 || (link >= 1 && link < limits.slot_count && link != limits.page_number);
}

}  // namespace

void IndexItem::SetKey(std::string_view key) {
  KeyLength = static_cast<std::uint8_t>(std::min<std::size_t>(key.size(), MaxKeyLen));
  std::copy_n(key.begin(), KeyLength, KeyChars.begin());
}

void PackPage(const IndexPage& page, int key_len, std::span<std::uint8_t> record) {
  const auto slot_size = static_cast<std::size_t>(key_len + 9);
  std::fill_n(record.begin(), PageRecordSize(key_len), 0);
  record[0] = page.Count;
  StoreInt32(record, 1, page.LeftChild);
  const int count = std::min<int>(page.Count, kPageItems);
  for (int i = 1; i <= count; ++i) {
    const IndexItem& item = page.Items[i];
    const std::size_t at = kItemsStart + (i - 1) * slot_size;
    const auto length = std::min<int>(item.KeyLength, key_len);
    StoreInt32(record, at, item.RecRef);
    StoreInt32(record, at + 4, item.ChildRef);
    record[at + 8] = static_cast<std::uint8_t>(length);
    std::copy_n(item.KeyChars.begin(), length, record.begin() + at + 9);
  }
}

bool UnpackPage(std::span<const std::uint8_t> record, const PageLimits& limits, IndexPage& page) {
  const auto slot_size = static_cast<std::size_t>(limits.key_len + 9);
  page.Count = record[0];
  page.LeftChild = LoadInt32(record, 1);
  if (page.Count < 1 || page.Count > kPageItems) return false;
  if (!IsLinkInFile(page.LeftChild, limits)) return false;
  const bool leaf = page.LeftChild == 0;
  for (int i = 1; i <= page.Count; ++i) {
    IndexItem& item = page.Items[i];
    const std::size_t at = kItemsStart + (i - 1) * slot_size;
    item.RecRef = LoadInt32(record, at);
    item.ChildRef = LoadInt32(record, at + 4);
    item.KeyLength = record[at + 8];
    if (item.KeyLength > limits.key_len) return false;
    if (!IsLinkInFile(item.ChildRef, limits)) return false;
    if ((item.ChildRef == 0) != leaf) return false;
    std::copy_n(record.begin() + at + 9, item.KeyLength, item.KeyChars.begin());
    if (i > 1 && CompareEntries(page.Items[i - 1].Key(), page.Items[i - 1].RecRef, item.Key(),
                                item.RecRef, limits.allow_duplicates) >= 0) {
      return false;
    }
  }
  return true;
}

int CompareEntries(std::string_view key_a, std::int32_t rec_a, std::string_view key_b,
                   std::int32_t rec_b, bool allow_duplicates) {
  const std::size_t common = std::min(key_a.size(), key_b.size());
  if (common > 0) {
    const int bytes = std::memcmp(key_a.data(), key_b.data(), common);
    if (bytes != 0) return bytes;
  }
  if (key_a.size() != key_b.size()) return key_a.size() < key_b.size() ? -1 : 1;
  if (!allow_duplicates || rec_a == rec_b) return 0;
  return rec_a < rec_b ? -1 : 1;
}

}  // namespace db
