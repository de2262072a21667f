// Independent readers that check a flushed data file or index file byte by
// byte, without the engine: they never write, never take the fatal path and
// stop on nothing a hostile file can hold (every link is bounds-checked and
// claimed once, the tree's depth is bounded).
//
// The index check verifies every rule of the tree: the header's page size,
// key order, key lengths, 1-26 items in the root and 13-26 below it, equal
// leaf depth, every page either in the tree or on the free chain exactly
// once. The data file check verifies the header (record size, free chain:
// every free record reachable once, no cycle, the count matching) and that
// every record off the chain is live.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "db/index_page.h"
#include "os/file_system.h"

namespace db {

struct IndexCheck {
  std::string error;  // empty when the file is sound
  std::vector<IndexEntry> entries;
  int depth = 0;
  int tree_pages = 0;
  int free_pages = 0;
};

IndexCheck CheckIndexFile(const std::vector<std::uint8_t>& bytes, int key_len,
                          bool allow_duplicates);

struct DataFileCheck {
  // One text per problem ("record 7: ..."); empty when the file is sound.
  std::vector<std::string> problems;
  std::int32_t slot_count = 0;  // records including the header
  std::int32_t free_count = 0;  // records on a sound free chain
};

// Checks the data file `file` of records of `rec_size` bytes. Calls `live`
// with every live record (first four bytes 0), in record-number order, when
// the header is sound enough to walk the records. A read that fails is a
// problem like any other.
DataFileCheck CheckDataFile(
    os::File& file, std::uint16_t rec_size,
    const std::function<void(std::int32_t, std::span<const std::uint8_t>)>& live);

// The differences between the entries an index should hold and the ones it
// holds (both in any order): one text per entry missing or extra, at most
// `limit` of them, then one saying how many more there are.
std::vector<std::string> EntryDifferences(std::vector<IndexEntry> expected,
                                          std::vector<IndexEntry> actual, std::size_t limit);

// A key as a message shows it: in double quotes, bytes outside printable
// ASCII as \xHH.
std::string QuotedKey(std::string_view key);

}  // namespace db
