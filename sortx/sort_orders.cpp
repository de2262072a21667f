/*
 * Turns a key letter into a less-than function over raw stored records. SortOrderFor hands out
 * lambdas that read the fields in place through Compare, which cuts each text out with TextAt. The
 * orders by race, class, status and level fall back on the name when the first field ties.
 */
#include "sortx/sort_orders.h"

#include <algorithm>
#include <span>

#include "os/ascii_case.h"

namespace sortx {
namespace {

using Bytes = const std::uint8_t*;

std::span<const std::uint8_t> TextAt(Bytes record, StoredText field) {
  // The cap keeps a wrong length byte from drawing the next field into the compare: a race length
  // of 200 is read as 20.
  const std::size_t length = std::min<std::size_t>(record[field.offset], field.max);
  return {record + field.offset + 1, length};
}

// Negative, 0 or positive as text `field` of a sorts before, with or after
// that of b.
int Compare(Bytes a, Bytes b, StoredText field, bool upper_cased) {
  const auto x = TextAt(a, field);
  const auto y = TextAt(b, field);
  const std::size_t common = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int cx = upper_cased ? os::AsciiUpper(x[i]) : x[i];
    const int cy = upper_cased ? os::AsciiUpper(y[i]) : y[i];
    if (cx != cy) return cx - cy;
  }
  // Both sizes are cast before subtracting, since unsigned ones would wrap: "ELF" against "ELFIN"
  // gives 3 - 5 = -2.
  return static_cast<int>(x.size()) - static_cast<int>(y.size());
}

// First by `field` upper-cased, then by the upper-cased name.
db::ExternalSort::LessFunction ByTextThenName(StoredText field) {
  return [field](Bytes a, Bytes b) {
    const int first = Compare(a, b, field, true);
    return first != 0 ? first < 0 : Compare(a, b, kStoredName, true) < 0;
  };
}

}  // namespace

std::optional<db::ExternalSort::LessFunction> SortOrderFor(char key) {
  switch (key) {
    case 'N':
      return [](Bytes a, Bytes b) { return Compare(a, b, kStoredName, true) < 0; };
    case 'R':
      return ByTextThenName(kStoredRace);
    case 'C':
      return ByTextThenName(kStoredClass);
    case 'P':
      return [](Bytes a, Bytes b) {
        const int status = Compare(a, b, kStoredStatus, true);
        // The name counts as stored here, so "Zed" (Z is 90) sorts before "bob" (b is 98).
        return status != 0 ? status < 0 : Compare(a, b, kStoredName, false) < 0;
      };
    case 'L':
      return [](Bytes a, Bytes b) {
        if (a[kStoredLevel] != b[kStoredLevel]) return a[kStoredLevel] < b[kStoredLevel];
        return Compare(a, b, kStoredName, true) < 0;
      };
    default:
      return std::nullopt;
  }
}

}  // namespace sortx
