// Sorting index entries by key and record number, the order of an index
// that allows equal keys (index_page.h CompareEntries): keys byte by byte,
// a key before every longer key it starts, then record numbers. The same
// order as std::sort on the pairs, only faster: each entry becomes one
// fixed-width run of bytes (the key padded with zeros, its length and the
// record number), sorted by a most-significant-byte-first radix sort, and
// the entries are then moved into the order found.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/index_page.h"

namespace db {

void SortEntries(std::vector<IndexEntry>& entries);

// An entry whose key an entry with a lower record number has too.
struct RepeatedKey {
  std::string key;
  std::int32_t rec_no = 0;
  std::int32_t first_rec_no = 0;  // the lowest record number with the key
};

// Sorts `entries` and keeps of each key only the entry with the lowest
// record number, as an index without equal keys holds them. Returns the
// entries dropped, by rising record number.
std::vector<RepeatedKey> KeepFirstOfEachKey(std::vector<IndexEntry>& entries);

}  // namespace db
