#include "db/index_checker.h"

#include "db/byte_order.h"
#include "db/index_page.h"

namespace db {
namespace {

class Checker {
 public:
  Checker(const std::vector<std::uint8_t>& bytes, int key_len, bool allow_duplicates)
      : bytes_(bytes),
        key_len_(key_len),
        dups_(allow_duplicates),
        page_size_(db::PageRecordSize(key_len)) {}

  IndexCheck Run() {
    if (bytes_.size() % page_size_ != 0) return Fail("length is not whole pages");
    slots_ = static_cast<std::int32_t>(bytes_.size() / page_size_);
    if (slots_ < 1) return Fail("no header");
    const std::span<const std::uint8_t> header(bytes_.data(), page_size_);
    if (db::LoadUint16(header, 12) != page_size_) return Fail("header RecSize");
    owner_.assign(slots_, 0);
    CheckFreeChain(db::LoadInt32(header, 0), db::LoadInt32(header, 4));
    const std::int32_t root = db::LoadInt32(header, 8);
    if (result_.error.empty() && root != 0) Walk(root, 1);
    if (!result_.error.empty()) return result_;
    for (std::size_t i = 1; i < result_.entries.size(); ++i) {
      const auto& [key_a, rec_a] = result_.entries[i - 1];
      const auto& [key_b, rec_b] = result_.entries[i];
      if (db::CompareEntries(key_a, rec_a, key_b, rec_b, dups_) >= 0) {
        return Fail("entries out of order at " + std::to_string(i));
      }
    }
    for (std::int32_t page = 1; page < slots_; ++page) {
      if (owner_[page] == 0) return Fail("page " + std::to_string(page) + " leaked");
    }
    return result_;
  }

 private:
  IndexCheck Fail(const std::string& error) {
    if (result_.error.empty()) result_.error = error;
    return result_;
  }

  bool Claim(std::int32_t page, int owner) {
    if (page < 1 || page >= slots_) return Fail("link out of file"), false;
    if (owner_[page] != 0) return Fail("page " + std::to_string(page) + " used twice"), false;
    owner_[page] = owner;
    return true;
  }

  void CheckFreeChain(std::int32_t head, std::int32_t count) {
    if (count < 0) {
      Fail("negative FreeCount");
      return;
    }
    std::int32_t at = head;
    for (std::int32_t n = 0; n < count; ++n) {
      if (!Claim(at, 1)) return;
      ++result_.free_pages;
      at = db::LoadInt32(bytes_, static_cast<std::size_t>(at) * page_size_);
    }
    if (at != -1) Fail("free chain longer than FreeCount");
  }

  void Walk(std::int32_t page, int level) {
    if (!result_.error.empty() || !Claim(page, 2)) return;
    ++result_.tree_pages;
    const std::span<const std::uint8_t> record(bytes_.data() + page * page_size_, page_size_);
    const int count = record[0];
    const int low = level == 1 ? 1 : db::kMinPageItems;
    if (count < low || count > db::kPageItems) {
      return void(Fail("page " + std::to_string(page) + " holds " + std::to_string(count)));
    }
    const std::int32_t left = db::LoadInt32(record, 1);
    if (left == 0) {
      if (result_.depth == 0) result_.depth = level;
      if (result_.depth != level) return void(Fail("leaves at different depths"));
    } else {
      Walk(left, level + 1);
    }
    for (int i = 0; i < count; ++i) {
      const std::size_t at = 5 + static_cast<std::size_t>(i) * (key_len_ + 9);
      const std::int32_t rec = db::LoadInt32(record, at);
      const std::int32_t child = db::LoadInt32(record, at + 4);
      const int length = record[at + 8];
      if (length > key_len_) return void(Fail("key too long"));
      if ((child == 0) != (left == 0)) return void(Fail("mixed leaf and inner page"));
      result_.entries.emplace_back(
          std::string(reinterpret_cast<const char*>(record.data() + at + 9), length), rec);
      if (child != 0) Walk(child, level + 1);
    }
  }

  const std::vector<std::uint8_t>& bytes_;
  const int key_len_;
  const bool dups_;
  const std::size_t page_size_;
  std::int32_t slots_ = 0;
  std::vector<int> owner_;
  IndexCheck result_;
};

}  // namespace

IndexCheck CheckIndexFile(const std::vector<std::uint8_t>& bytes, int key_len,
                          bool allow_duplicates) {
  return Checker(bytes, key_len, allow_duplicates).Run();
}

}  // namespace db
