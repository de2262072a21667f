// A set of byte values 0–255: characters and key codes. The set that holds
// exactly the value 0 and nothing else is the no-restriction set: where a
// rule expects a set, it means that the rule does not apply.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace forms {

class CharSet {
 public:
  // The empty set (a restriction that holds nothing).
  CharSet() = default;
  // The characters of `chars` and the codes of `keys`.
  CharSet(std::string_view chars, std::initializer_list<std::uint8_t> keys = {});

  static CharSet NoRestriction();

  bool Has(std::uint8_t value) const { return bits_.test(value); }
  void Add(std::uint8_t value) { bits_.set(value); }
  // False for the no-restriction set.
  bool Restricted() const;

  bool operator==(const CharSet&) const = default;

 private:
  std::bitset<256> bits_;
};

}  // namespace forms
