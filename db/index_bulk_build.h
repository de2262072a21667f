// Building a whole index file at once from its entries, bottom-up: the
// leaves are written first, in key order and in one sequential pass, then
// each upper level, the root last. The result is the same B-tree format as
// one built key by key (index_file.h): the same entries in the same order,
// every page within 13-26 items (the root 1-26), all leaves at one depth.
//
// Pages are filled to kBulkPageItems items rather than the full 26, so that
// keys added later find room in their page before it has to split.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "db/engine.h"
#include "db/index_file.h"
#include "db/index_page.h"

namespace db {

inline constexpr int kBulkPageItems = 22;

// Fills `index`, which must be open and empty with no page in it yet (just
// made by MakeIndex), with `entries` in any order, then flushes it: the
// pages, the header with the new root, and a sync. Keys are cut to the
// index's key length first. Entries that AddKey would refuse are dropped
// as it would drop them had they been added in order of record number: of
// equal keys in an index without duplicates only the one with the lowest
// record number stays, and a repeated (key, record number) pair is kept
// once. An index that is not empty is error 1007; failures to write or
// sync take the fatal path.
void BuildIndex(Engine& engine, IndexFile& index, std::vector<IndexEntry> entries);

// BuildIndex for several indexes: the lists are sorted at once, each on a
// thread of its own, then the indexes written one after another.
struct IndexBuild {
  IndexFile* index = nullptr;
  std::vector<IndexEntry> entries;
};
void BuildIndexes(Engine& engine, std::vector<IndexBuild> builds);

// The order BuildIndex writes: keys cut to `key_len`, sorted by key and
// record number, what AddKey would refuse dropped (see BuildIndex).
void SortForBuild(std::vector<IndexEntry>& entries, std::uint8_t key_len, bool allow_duplicates);

struct EntryList {
  std::vector<IndexEntry> entries;
  std::uint8_t key_len = 0;
  bool allow_duplicates = false;
};
// SortForBuild on every list, each on a thread of its own: the same
// result as sorting them one after another.
void SortEachForBuild(std::span<EntryList> lists);

}  // namespace db
