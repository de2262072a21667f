/*
 * Judges index bytes held in memory and data files read through a handle, and describes what is
 * wrong in text instead of raising an engine error. Both checks compare the stored record size
 * first, because later offsets are computed from it, and then let WalkFreeChain mark the free
 * records in a byte array. The tree walk claims its pages in that same array, so a page reached
 * twice or not at all shows up there. The data check uses the marks to sort out records during one
 * scan. EntryDifferences compares two entry lists by merging them in sorted order.
 */
#include "db/index_checker.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <optional>

#include "db/byte_order.h"
#include "db/entry_sort.h"
#include "db/index_file.h"
#include "db/index_page.h"
#include "db/record_scan.h"

namespace db {
namespace {

// Header fields shared by data and index files (data_file.h).
constexpr std::size_t kFreeHeadAt = 0;
constexpr std::size_t kFreeCountAt = 4;
constexpr std::size_t kRootAt = 8;
constexpr std::size_t kRecSizeAt = 12;
// The record size at 12 is the last field read and takes two bytes, so 14 bytes cover all of them.
constexpr std::size_t kHeaderFieldsSize = 14;

// Follows a free chain of `count` records from `head` through `link_of`
// (nullopt: the link could not be read), marking each record in `claimed`.
// Returns the first problem, or an empty text.
std::string WalkFreeChain(std::int32_t head, std::int32_t count,
                          const std::function<std::optional<std::int32_t>(std::int32_t)>& link_of,
                          std::vector<std::uint8_t>& claimed) {
  // Without this test a negative count would skip the loop, and a head of -1 would then pass as a
  // sound empty chain.
  if (count < 0) return "free count " + std::to_string(count) + " is negative";
  const auto slots = static_cast<std::int32_t>(claimed.size());
  std::int32_t at = head;
  // With count 2, head 5 and links 5 to 3 and 3 to -1, this marks 5 and 3 and leaves `at` at -1. A
  // chain that ends too early fails the range test, since -1 is below 1.
  for (std::int32_t n = 0; n < count; ++n) {
    if (at < 1 || at >= slots) {
      return "free chain link " + std::to_string(at) + " (entry " + std::to_string(n + 1) + " of " +
             std::to_string(count) + ") is outside the file";
    }
    if (claimed[at] != 0) return "free chain reaches record " + std::to_string(at) + " twice";
    claimed[at] = 1;
    const std::optional<std::int32_t> next = link_of(at);
    if (!next) return "free record " + std::to_string(at) + " cannot be read";
    at = *next;
  }
  // The link after the last counted record must be -1; with a count of 0 that is the head itself.
  if (at != -1) {
    return "free chain goes on after " + std::to_string(count) + " records (free count too small)";
  }
  return {};
}

// Holds a reference to the bytes, which must outlive it. Findings pile up in owner_ and result_,
// so one object serves one Run.
class Checker {
 public:
  Checker(const std::vector<std::uint8_t>& bytes, int key_len, bool allow_duplicates)
      : bytes_(bytes),
        key_len_(key_len),
        dups_(allow_duplicates),
        page_size_(db::PageRecordSize(key_len)) {}

  IndexCheck Run() {
    if (bytes_.size() < page_size_) return Fail("shorter than its header");
    const std::span<const std::uint8_t> header(bytes_.data(), page_size_);
    if (db::LoadUint16(header, kRecSizeAt) != page_size_) {
      return Fail("page size " + std::to_string(db::LoadUint16(header, kRecSizeAt)) +
                  " is not the " + std::to_string(page_size_) + " of key length " +
                  std::to_string(key_len_));
    }
    // From here on each page number below slots_ stands for a whole page, so reads inside a page
    // need no further length test.
    if (bytes_.size() % page_size_ != 0) return Fail("length is not whole pages");
    slots_ = static_cast<std::int32_t>(bytes_.size() / page_size_);
    owner_.assign(slots_, 0);
    // The chain is walked before the tree, so a page that is in both is reported when the tree
    // tries to claim it.
    const std::string chain = WalkFreeChain(
        db::LoadInt32(header, kFreeHeadAt), db::LoadInt32(header, kFreeCountAt),
        [this](std::int32_t page) {
          // WalkFreeChain has range-checked the page before it asks for the link, so this read
          // stays inside the bytes.
          return std::optional(db::LoadInt32(bytes_, static_cast<std::size_t>(page) * page_size_));
        },
        owner_);
    if (!chain.empty()) return Fail(chain);
    // A sound chain has claimed this many different pages from 1 up, so the subtraction below
    // cannot go negative.
    result_.free_pages = db::LoadInt32(header, kFreeCountAt);
    // At most a full page's items in each page of the tree.
    result_.entries.reserve(static_cast<std::size_t>(slots_ - 1 - result_.free_pages) *
                            db::kPageItems);
    const std::int32_t root = db::LoadInt32(header, kRootAt);
    if (root != 0) Walk(root, 1);
    if (!result_.error.empty()) return result_;
    // Walk appended the entries in tree order, so comparing neighbours is enough. A result of 0 is
    // refused too: entries that count as equal under dups_ may not both be present.
    for (std::size_t i = 1; i < result_.entries.size(); ++i) {
      const auto& [key_a, rec_a] = result_.entries[i - 1];
      const auto& [key_b, rec_b] = result_.entries[i];
      if (db::CompareEntries(key_a, rec_a, key_b, rec_b, dups_) >= 0) {
        return Fail("key " + QuotedKey(key_b) + " of record " + std::to_string(rec_b) +
                    " is out of order");
      }
    }
    // Page 0 is the header and keeps its 0, so the search starts at 1.
    for (std::int32_t page = 1; page < slots_; ++page) {
      if (owner_[page] == 0) return Fail("page " + std::to_string(page) + " leaked");
    }
    return result_;
  }

 private:
  // Keeps the first error, since later ones may just follow from it. Entries gathered up to then
  // stay in the result.
  IndexCheck Fail(const std::string& error) {
    if (result_.error.empty()) result_.error = error;
    return result_;
  }

  bool Claim(std::int32_t page) {
    if (page < 1 || page >= slots_) {
      return Fail("link to page " + std::to_string(page) + " is outside the file"), false;
    }
    if (owner_[page] != 0) return Fail("page " + std::to_string(page) + " used twice"), false;
    owner_[page] = 2;
    return true;
  }

  // Visits the left child, then each item followed by its child, which yields the entries in key
  // order. Once an error is set, further calls return at once.
  void Walk(std::int32_t page, int level) {
    if (!result_.error.empty() || !Claim(page)) return;
    if (level > db::kMaxPathDepth) return void(Fail("tree deeper than its limit"));
    ++result_.tree_pages;
    const std::span<const std::uint8_t> record(bytes_.data() + page * page_size_, page_size_);
    // Byte 0 is the item count, bytes 1 to 4 the left child, and items start at byte 5. Each item
    // has its record number, its child, a length byte and room for key_len_ characters.
    const int count = record[0];
    const int low = level == 1 ? 1 : db::kMinPageItems;
    if (count < low || count > db::kPageItems) {
      return void(Fail("page " + std::to_string(page) + " holds " + std::to_string(count)));
    }
    const std::int32_t left = db::LoadInt32(record, 1);
    if (left == 0) {
      // The first leaf reached sets the depth the others must match. Levels start at 1, so 0 means
      // no leaf has been seen.
      if (result_.depth == 0) result_.depth = level;
      if (result_.depth != level) return void(Fail("leaves at different depths"));
    } else {
      Walk(left, level + 1);
    }
    for (int i = 0; i < count; ++i) {
      // With a key length of 10 an item takes 19 bytes, so the third (i = 2) starts at 43 and its
      // key at 52.
      const std::size_t at = 5 + static_cast<std::size_t>(i) * (key_len_ + 9);
      const std::int32_t rec = db::LoadInt32(record, at);
      const std::int32_t child = db::LoadInt32(record, at + 4);
      const int length = record[at + 8];
      // Tested before the key is copied, as a longer one would run into the next item or past the
      // page.
      if (length > key_len_) {
        return void(Fail("page " + std::to_string(page) + " holds a key of " +
                         std::to_string(length) + " characters"));
      }
      if ((child == 0) != (left == 0)) {
        return void(Fail("page " + std::to_string(page) + " is part leaf, part inner page"));
      }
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
  std::vector<std::uint8_t> owner_;  // 0 unseen, 1 free chain, 2 tree
  IndexCheck result_;
};

// A short read counts as a failure, so bytes left in the buffer are not taken for file content.
bool ReadWhole(os::File& file, std::int64_t offset, std::span<std::uint8_t> buffer) {
  const os::IoResult read = file.Read(offset, buffer);
  return read.code == 0 && read.bytes == buffer.size();
}

std::string RecordText(std::int32_t rec_no) { return "record " + std::to_string(rec_no) + ": "; }

}  // namespace

IndexCheck CheckIndexFile(const std::vector<std::uint8_t>& bytes, int key_len,
                          bool allow_duplicates) {
  return Checker(bytes, key_len, allow_duplicates).Run();
}

// A problem with the header ends the check with that one text and no call of `live`. A broken free
// chain is noted, but the records are still scanned.
DataFileCheck CheckDataFile(
    os::File& file, std::uint16_t rec_size,
    const std::function<void(std::int32_t, std::span<const std::uint8_t>)>& live) {
  DataFileCheck result;
  const std::int64_t size = file.Size();
  // At least 14 bytes, so the header fields fit even when records are smaller than that.
  std::vector<std::uint8_t> record(std::max<std::size_t>(rec_size, kHeaderFieldsSize));
  if (size < static_cast<std::int64_t>(kHeaderFieldsSize) ||
      !ReadWhole(file, 0, std::span(record).first(kHeaderFieldsSize))) {
    result.problems.push_back("header cannot be read (the file is too short)");
    return result;
  }
  const std::uint16_t stored_size = LoadUint16(record, kRecSizeAt);
  if (stored_size != rec_size) {
    result.problems.push_back("record size is " + std::to_string(stored_size) + ", not " +
                              std::to_string(rec_size));
    return result;
  }
  // The fields may fit while the header record does not: 60 bytes in records of 100 would give 0
  // slots.
  if (size < rec_size) {
    result.problems.push_back("header cannot be read (the file is too short)");
    return result;
  }
  // 1050 bytes in records of 100 give 10 slots, the header included, so records 1 to 9 are
  // scanned.
  const std::int64_t slots = size / rec_size;
  if (slots > INT32_MAX) {
    result.problems.push_back("more records than record numbers can address");
    return result;
  }
  result.slot_count = static_cast<std::int32_t>(slots);
  result.trailing_bytes = size % rec_size;
  std::vector<std::uint8_t> on_chain(static_cast<std::size_t>(slots), 0);
  const std::int32_t free_count = LoadInt32(record, kFreeCountAt);
  const std::string chain = WalkFreeChain(
      LoadInt32(record, kFreeHeadAt), free_count,
      [&file, rec_size](std::int32_t rec_no) -> std::optional<std::int32_t> {
        std::array<std::uint8_t, 4> link{};
        // Widened before multiplying, because the offset of a high record number does not fit in
        // 32 bits.
        if (!ReadWhole(file, static_cast<std::int64_t>(rec_no) * rec_size, link)) return {};
        return LoadInt32(link, 0);
      },
      on_chain);
  if (chain.empty()) {
    result.free_count = free_count;
  } else {
    result.problems.push_back(chain);
  }

  const ScanOutcome scan =
      ScanFileRecords(file, rec_size, 1, result.slot_count - 1, ScanOrder::kRising,
                      [&](std::int32_t rec_no, std::span<const std::uint8_t> bytes) {
                        const bool is_live = LoadInt32(bytes, 0) == 0;
                        // A record on the chain that starts with 0 is not passed on. Its link has
                        // already failed the chain walk, as 0 is neither a valid record number nor
                        // the end mark.
                        if (is_live && on_chain[rec_no] == 0) {
                          live(rec_no, bytes);
                        } else if (!is_live && on_chain[rec_no] == 0 && chain.empty()) {
                          // Reported only when the chain is sound; otherwise the free records
                          // behind a break would each add a text.
                          ++result.unchained_free;
                          result.problems.push_back(RecordText(rec_no) +
                                                    "is marked free but is not on the free chain");
                        }
                        return true;
                      });
  if (scan.code != 0) result.problems.push_back(RecordText(scan.failed_at) + "cannot be read");
  return result;
}

std::vector<std::string> EntryDifferences(std::vector<IndexEntry> expected,
                                          std::vector<IndexEntry> actual, std::size_t limit) {
  // What an index holds comes in its own order, which for a sound index is
  // already this one.
  const auto sort = [](std::vector<IndexEntry>& entries) {
    if (!std::is_sorted(entries.begin(), entries.end())) SortEntries(entries);
  };
  sort(expected);
  sort(actual);
  std::vector<std::string> differences;
  std::size_t more = 0;
  // With a limit of 2 and five differences this gives two texts, and the closing line counts the
  // other 3.
  const auto note = [&](const IndexEntry& entry, std::string_view what) {
    if (differences.size() == limit) return void(++more);
    differences.push_back("key " + QuotedKey(entry.first) + " of record " +
                          std::to_string(entry.second) + std::string(what));
  };
  std::size_t e = 0, a = 0;
  while (e < expected.size() || a < actual.size()) {
    // The lower entry is the one the other list lacks. Expected (A,1), (C,3) against actual (A,1),
    // (B,2) reports B as extra, then C as missing. Equal entries pair off one for one, so a
    // repeated entry on one side is a difference. The end tests come first to keep both indexes in
    // range.
    if (a == actual.size() || (e < expected.size() && expected[e] < actual[a])) {
      note(expected[e++], " is missing");
    } else if (e == expected.size() || actual[a] < expected[e]) {
      note(actual[a++], " is not the record's key");
    } else {
      ++e, ++a;
    }
  }
  if (more > 0) differences.push_back(std::to_string(more) + " more keys differ");
  return differences;
}

std::string QuotedKey(std::string_view key) {
  std::string quoted = "\"";
  for (const char c : key) {
    // Where char is signed, a byte from 128 up would otherwise be negative and print as more than
    // two digits.
    const auto byte = static_cast<unsigned char>(c);
    // Quotes and backslashes are escaped as well, so a key cannot seem to end early or imitate an
    // escape.
    if (byte >= 32 && byte < 127 && c != '"' && c != '\\') {
      quoted.push_back(c);
    } else {
      // A backslash, an x, two digits and the closing null.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      quoted += escaped;
    }
  }
  return quoted + "\"";
}

}  // namespace db
