// The binary search inside one index page, shared by the index operations.
#pragma once

#include <cstdint>
#include <string_view>

#include "db/index_file.h"
#include "db/index_page.h"

namespace db {

struct PageSearch {
  bool found = false;  // an equal entry is Items[at]
  int at = 0;
  // Items less than the searched entry (when found: at - 1); the subtree to
  // search next is ChildOf(less).
  int less = 0;
};

// Key operations on a closed index are error 103 through the fatal path.
void RequireOpenIndex(Engine& engine, const IndexFile& index);

// The next step of a descent into `page`; a path deeper than any real tree
// means a loop in the child links (1006).
void PushStep(Engine& engine, IndexFile& index, std::int32_t page, std::int32_t item);

PageSearch SearchPage(const IndexFile& index, const IndexPage& page, std::string_view key,
                      std::int32_t recNo);

}  // namespace db
