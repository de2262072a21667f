// An independent reader of a flushed index file that checks every rule of
// the tree: key order, 13-26 items below the root, equal leaf depth, every
// page either in the tree or on the free chain exactly once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/index_page.h"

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

}  // namespace db
