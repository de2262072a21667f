// Writes the seed corpus of the engine fuzz target into the directory given
// as the only argument: sound data and index files made by the engine, and
// copies of them with the kinds of damage the engine must detect.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "db/byte_order.h"
#include "db/data_file.h"
#include "db/engine.h"
#include "db/index_file.h"
#include "db/index_page.h"
#include "testing/memory_file_system.h"
#include "tests/db_fuzz/fuzz_input.h"

namespace db_fuzz {
namespace {

using Image = std::vector<std::uint8_t>;

class SeedWriter {
 public:
  // Keeps only the path. The directory must exist before the first Write, which is why main
  // creates it first.
  explicit SeedWriter(std::filesystem::path directory) : directory_(std::move(directory)) {}

  // Returns false when the seed could not be written. A failed open leaves the stream in a failed
  // state and turns the write into a no-op, so the one test after the write covers both.
  // EncodeInput keeps only the low five bits of `key_len`, so values up to 31 arrive unchanged.
  bool Write(const std::string& name, std::uint8_t key_len, bool dups, const Image& image) {
    const Image bytes = EncodeInput({key_len, dups, image});
    std::ofstream out(directory_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) std::fprintf(stderr, "cannot write seed %s\n", name.c_str());
    return static_cast<bool>(out);
  }

 private:
  std::filesystem::path directory_;
};

// A data file of `count` records of `rec_size` bytes with the records in
// `deleted` freed, in that order.
Image MakeDataImage(std::uint16_t rec_size, int count, const std::vector<int>& deleted) {
  os::MemoryFileSystem memory;
  db::Engine engine(memory);
  db::StartEngine(engine);
  db::DataFile file;
  db::MakeFile(engine, file, "SEED.DAT", rec_size);
  for (int i = 1; i <= count; ++i) {
    Image record(rec_size, static_cast<std::uint8_t>('a' + i % 26));
    // The first four bytes of a record hold the free-chain link, so they are zeroed over the fill
    // letter. This needs `rec_size` to be at least 4.
    db::StoreInt32(record, 0, 0);
    std::int32_t rec_no = 0;
    db::AddRec(engine, file, rec_no, record);
  }
  for (int rec_no : deleted) db::DeleteRec(engine, file, rec_no);
  db::CloseFile(engine, file);
  return *memory.Contents("SEED.DAT");
}

// The key of entry `n`: `length` letters of `n` in base `radix` from 'A',
// so that a small radix gives many equal keys at short key lengths.
std::string SeedKey(int n, int length, int radix) {
  // Digits that do not fit in `length` are dropped from the high end: with length 3 and radix 4,
  // both 5 and 69 give "ABB". Length 0 gives the empty key.
  std::string key(static_cast<std::size_t>(length), 'A');
  for (int i = length - 1; i >= 0; --i, n /= radix) key[i] = static_cast<char>('A' + n % radix);
  return key;
}

// `deleted` must not exceed `count`. Without duplicates, radix to the power of `key_len` must be
// at least `count`, or two entries would get the same key.
struct IndexShape {
  std::uint8_t key_len;
  bool dups;
  int count;    // entries added, record numbers 1..count
  int deleted;  // the first ones deleted again
  int radix;
};

Image MakeIndexImage(const IndexShape& shape) {
  os::MemoryFileSystem memory;
  db::Engine engine(memory);
  db::StartEngine(engine);
  db::IndexFile index;
  db::MakeIndex(engine, index, "SEED.NDX", shape.key_len, shape.dups);
  for (int i = 0; i < shape.count; ++i) {
    // The multiplier shares no factor with the counts used here, so each number below `count`
    // comes up once, but not in ascending order: for 150 entries it runs 0, 119, 88 and so on.
    // With a count of 0 the loop body, and so the modulo, is never reached.
    std::string key = SeedKey(i * 7919 % shape.count, shape.key_len, shape.radix);
    db::AddKey(engine, index, i + 1, key);
  }
  for (int i = 0; i < shape.deleted; ++i) {
    // Must repeat the formula of the adding loop, so that key and record number together name one
    // entry even among equal keys.
    std::string key = SeedKey(i * 7919 % shape.count, shape.key_len, shape.radix);
    std::int32_t rec_no = i + 1;
    db::DeleteKey(engine, index, rec_no, key);
  }
  db::CloseIndex(engine, index);
  return *memory.Contents("SEED.NDX");
}

// Where things are in an index image of key length `key_len`.
struct IndexLayout {
  // A reference, so that damage done through the layout lands in the caller's image.
  Image& bytes;
  int key_len;
  std::size_t page_size() const { return static_cast<std::size_t>(db::PageRecordSize(key_len)); }
  std::int32_t root() const { return db::LoadInt32(bytes, 8); }
  // Counts page 0, which holds the header, so the last valid page number is one less than this.
  std::int32_t pages() const { return static_cast<std::int32_t>(bytes.size() / page_size()); }
  std::size_t page(std::int32_t number) const { return number * page_size(); }
  // Items count from 1. A page is a count byte, a four-byte link to its first child, then the
  // items; within an item the child link is at +4, the key length at +8 and the letters from +9.
  // With key length 3, item 2 starts at 5 + 12 = 17.
  std::size_t item(std::int32_t number, int i) const {
    return page(number) + 5 + static_cast<std::size_t>(i - 1) * (key_len + 9);
  }
  std::int32_t first_child() const { return db::LoadInt32(bytes, page(root()) + 1); }
};

struct Damage {
  const char* name;
  std::function<void(IndexLayout&)> apply;
};

// The entries rely on a root that has children and at least one item, and on a first child with at
// least three items, so they do not suit an empty or one-page index.
const std::vector<Damage>& IndexDamages() {
  static const std::vector<Damage> damages = {
      {"count-0", [](IndexLayout& l) { l.bytes[l.page(l.first_child())] = 0; }},
      {"count-12", [](IndexLayout& l) { l.bytes[l.page(l.first_child())] = 12; }},
      {"count-27", [](IndexLayout& l) { l.bytes[l.page(l.root())] = 27; }},
      {"key-too-long",
       [](IndexLayout& l) {
         l.bytes[l.item(l.first_child(), 2) + 8] = static_cast<std::uint8_t>(l.key_len + 1);
       }},
      {"child-to-itself",
       [](IndexLayout& l) { db::StoreInt32(l.bytes, l.page(l.root()) + 1, l.root()); }},
      {"child-past-end",
       [](IndexLayout& l) { db::StoreInt32(l.bytes, l.item(l.root(), 1) + 4, l.pages() + 2); }},
      {"shared-child",
       [](IndexLayout& l) { db::StoreInt32(l.bytes, l.item(l.root(), 1) + 4, l.first_child()); }},
      {"leaf-link-in-leaf",
       [](IndexLayout& l) { db::StoreInt32(l.bytes, l.item(l.first_child(), 3) + 4, l.root()); }},
      {"items-out-of-order",
       [](IndexLayout& l) { l.bytes[l.item(l.first_child(), 1) + 9] = 0xFF; }},
      {"root-past-end", [](IndexLayout& l) { db::StoreInt32(l.bytes, 8, l.pages()); }},
      {"free-chain-loop",
       [](IndexLayout& l) {
         // A free page keeps its link in its first four bytes, so this makes the head follow
         // itself. Without a free page the image stays as it was.
         const std::int32_t head = db::LoadInt32(l.bytes, 0);
         if (head > 0) db::StoreInt32(l.bytes, l.page(head), head);
       }},
      {"free-count-short",
       [](IndexLayout& l) { db::StoreInt32(l.bytes, 4, db::LoadInt32(l.bytes, 4) - 1); }},
      {"truncated",
       [](IndexLayout& l) {
         // Leaves the file ending in the middle of its last page.
         l.bytes.erase(l.bytes.end() - static_cast<long>(l.page_size() / 2), l.bytes.end());
       }},
  };
  return damages;
}

bool WriteDataSeeds(SeedWriter& writer) {
  bool ok = writer.Write("data-empty", 0, false, MakeDataImage(db::kMinRecSize, 0, {}));
  const Image records = MakeDataImage(40, 20, {3, 7, 12});
  // `&=` does not short-circuit, so the remaining seeds are still written after one fails.
  ok &= writer.Write("data-free-chain", 0, false, records);
  Image tail = records;
  tail.resize(tail.size() + 5, 0x55);
  ok &= writer.Write("data-partial-tail", 0, false, tail);
  Image loop = records;
  // Records are freed in the order 3, 7, 12 and the chain runs from the last one freed: 12, 7, 3.
  // Pointing 7 back at 12 closes the loop. Record 0 is the header, so record 7 starts at 7 * 40.
  db::StoreInt32(loop, 7 * 40, 12);
  ok &= writer.Write("data-free-chain-loop", 0, false, loop);
  Image head = records;
  // The records are numbered 1 to 20, so 21 is the first number past the end.
  db::StoreInt32(head, 0, 21);
  ok &= writer.Write("data-free-head-past-end", 0, false, head);
  Image count = records;
  db::StoreInt32(count, 4, 2);
  ok &= writer.Write("data-free-count-short", 0, false, count);
  Image size = records;
  db::StoreUint16(size, 12, 4000);
  ok &= writer.Write("data-record-size-too-large", 0, false, size);
  return ok;
}

bool WriteIndexSeeds(SeedWriter& writer) {
  const std::vector<std::pair<std::string, IndexShape>> shapes = {
      {"index-empty", {6, false, 0, 0, 26}},
      {"index-one-page", {6, false, 20, 0, 26}},
      {"index-two-levels-dups", {3, true, 150, 40, 4}},
      {"index-three-levels-dups", {1, true, 800, 100, 3}},
      {"index-key-length-30", {30, false, 60, 5, 26}},
      {"index-key-length-0", {0, true, 40, 0, 26}},
      {"index-emptied", {4, false, 60, 60, 26}},
  };
  bool ok = true;
  for (const auto& [name, shape] : shapes) {
    ok &= writer.Write(name, shape.key_len, shape.dups, MakeIndexImage(shape));
  }
  // Same shape as "index-two-levels-dups", because the damages need a root with children.
  const IndexShape damaged_shape{3, true, 150, 40, 4};
  const Image sound = MakeIndexImage(damaged_shape);
  ok &= writer.Write("index-key-length-over-limit", 31, true, sound);
  // Items are 12 bytes apart in the image, but a key length of 4 makes the reader expect 13.
  ok &= writer.Write("index-opened-with-other-key-length", 4, true, sound);
  for (const Damage& damage : IndexDamages()) {
    // A fresh copy each time, so that each seed carries a single kind of damage.
    Image bytes = sound;
    IndexLayout layout{bytes, damaged_shape.key_len};
    damage.apply(layout);
    ok &= writer.Write(std::string("index-damaged-") + damage.name, damaged_shape.key_len, true,
                       bytes);
  }
  return ok;
}

}  // namespace
}  // namespace db_fuzz

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  db_fuzz::SeedWriter writer(argv[1]);
  // The index seeds are skipped if any data seed failed.
  const bool ok = db_fuzz::WriteDataSeeds(writer) && db_fuzz::WriteIndexSeeds(writer);
  return ok ? 0 : 1;
}
