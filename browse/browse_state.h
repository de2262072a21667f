// The state of one run of the search and browse: what is searched for, the
// current character's record number and name key. A fresh one is made for
// each run and dropped when it ends.
#pragma once

#include <cstdint>
#include <string>

namespace browse {

struct BrowseState {
  // N name, R race, L level, C class, S status.
  char SearchType = 'N';
  // Upper-cased, without blanks at either end; at most 30 characters.
  std::string SearchText;
  // G at least, L at most, E equal (level searches only).
  char LevelMode = 'E';
  // The current character's record number; for level searches also where
  // the next scan starts from.
  std::int32_t CurrentRecNo = 0;
  // The current character's upper-cased name; empty while there is none
  // (edit, view, delete and print then refuse to run).
  std::string KeyInMemory;
};

}  // namespace browse
