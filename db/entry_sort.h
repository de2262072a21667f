// Sorting index entries by key and record number, the order of an index
// that allows equal keys (index_page.h CompareEntries): keys byte by byte,
// a key before every longer key it starts, then record numbers. The same
// order as std::sort on the pairs, only faster: each entry becomes one
// fixed-width run of bytes (the key padded with zeros, its length and the
// record number), sorted by a most-significant-byte-first radix sort.
#pragma once

#include <vector>

#include "db/index_page.h"

namespace db {

void SortEntries(std::vector<IndexEntry>& entries);

}  // namespace db
