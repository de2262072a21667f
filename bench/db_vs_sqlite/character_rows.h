// The records both databases hold: character-sized rows of 3350 bytes with
// the four keys of the program's indexes (name 30, race 20, class 17,
// status 3; equal names refused, the others allowed), made from the row
// number alone so that both sides store the same data.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bench {

inline constexpr std::size_t kRowSize = 3350;
inline constexpr int kKeyCount = 4;

struct KeyDefinition {
  const char* column;
  std::uint8_t length;
  bool allow_duplicates;
};

// The program's index definitions, in the order name, race, class, status.
inline constexpr std::array<KeyDefinition, kKeyCount> kKeyDefinitions = {{
    {"name", 30, false},
    {"race", 20, true},
    {"class", 17, true},
    {"status", 3, true},
}};

using RowKeys = std::array<std::string, kKeyCount>;

// The keys of row `n` (n >= 0). Names are unique capital letters, 8 to 30
// of them.
RowKeys KeysOfRow(std::int64_t n);

// A name that no row has: it carries a digit.
std::string MissingName(std::int64_t n);

// The 3350 bytes of row `n`: four zero bytes (a live record), the keys as
// length-prefixed fields, then filler.
std::vector<std::uint8_t> RowBytes(std::int64_t n);

// The keys stored in a row's bytes.
RowKeys KeysInRow(std::span<const std::uint8_t> row);

}  // namespace bench
