// The five orders a database can be sorted in, over stored character
// records (3350 bytes each, laid out as character_record.h says). Texts
// compare byte by byte as unsigned values, a shorter text before a longer
// one that begins with it; "upper-cased" turns only a-z into capitals.
//
//   key  a record sorts first when its ...
//   N    upper-cased Name is smaller
//   R    upper-cased Race is smaller; equal races: upper-cased Name
//   C    upper-cased Class is smaller; equal classes: upper-cased Name
//   P    upper-cased PCStatus is smaller; equal statuses: Name as stored
//   L    Level is smaller; equal levels: upper-cased Name
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "db/external_sort.h"

namespace sortx {

// Where the fields an order reads lie in a stored record: a text is a
// length byte followed by up to `max` characters.
struct StoredText {
  std::size_t offset;
  std::size_t max;
};
inline constexpr StoredText kStoredName{4, 30};
inline constexpr StoredText kStoredStatus{35, 3};
inline constexpr StoredText kStoredRace{39, 20};
inline constexpr StoredText kStoredClass{161, 17};
inline constexpr std::size_t kStoredLevel = 179;

// The order for key N, R, C, P or L (capitals), or nothing for another key.
std::optional<db::ExternalSort::LessFunction> SortOrderFor(char key);

}  // namespace sortx
