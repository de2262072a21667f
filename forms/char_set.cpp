/*
 * Fills a 256-bit set from characters and key codes.
 */
#include "forms/char_set.h"

namespace forms {

CharSet::CharSet(std::string_view chars, std::initializer_list<std::uint8_t> keys) {
  for (const char c : chars) Add(static_cast<std::uint8_t>(c));
  for (const std::uint8_t key : keys) Add(key);
}

CharSet CharSet::NoRestriction() {
  CharSet set;
  set.Add(0);
  return set;
}

// An empty set has a count of 0, so it is restricted.
bool CharSet::Restricted() const { return !(bits_.count() == 1 && bits_.test(0)); }

}  // namespace forms
