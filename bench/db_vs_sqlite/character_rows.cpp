/*
 * Derives every row from its number alone: UniqueName makes the name, KeysOfRow adds three keys
 * from fixed tables, and RowBytes lays them out as fixed-width fields that KeysInRow reads back.
 * No state is kept between calls, so rows can be made in any order and repeated exactly. RowBytes
 * and KeysInRow must step through the fields alike.
 */
#include "bench/db_vs_sqlite/character_rows.h"

#include <random>
#include <string_view>

namespace bench {
namespace {

constexpr std::array<std::string_view, 9> kRaces = {
    "HUMAN", "ELF", "DWARF", "HALFLING", "GNOME", "HALF-ELF", "HALF-ORC", "HIGH ELF", "WOOD ELF"};
constexpr std::array<std::string_view, 12> kClasses = {
    "FIGHTER", "MAGIC-USER",  "CLERIC",   "THIEF", "RANGER", "PALADIN",
    "DRUID",   "ILLUSIONIST", "ASSASSIN", "MONK",  "BARD",   "CAVALIER"};
constexpr std::array<std::string_view, 3> kStatuses = {"PC", "NPC", "DEA"};
constexpr int kCodeLetters = 4;  // enough for 26^4 distinct names
constexpr std::size_t kKeysStart = 4;

// A prefix of 4 to 26 letters seeded by n, then n in base 26, lowest digit first: 27 ends in BBAA.
// The total of 8 to 30 letters fits the name key.
std::string UniqueName(std::int64_t n) {
  std::mt19937 random(static_cast<std::uint32_t>(n * 2654435761u));
  const int prefix = 4 + static_cast<int>(random() % 23);
  std::string name;
  for (int i = 0; i < prefix; ++i) name += static_cast<char>('A' + random() % 26);
  std::int64_t code = n;
  for (int i = 0; i < kCodeLetters; ++i, code /= 26) name += static_cast<char>('A' + code % 26);
  return name;
}

}  // namespace

RowKeys KeysOfRow(std::int64_t n) {
  // The divisors make the keys change at different paces: row 10 is ELF, THIEF, NPC.
  return {UniqueName(n), std::string(kRaces[n % kRaces.size()]),
          std::string(kClasses[(n / 3) % kClasses.size()]),
          std::string(kStatuses[(n / 7) % kStatuses.size()])};
}

std::string MissingName(std::int64_t n) {
  std::string name = UniqueName(n);
  name[name.size() / 2] = '7';
  return name;
}

std::vector<std::uint8_t> RowBytes(std::int64_t n) {
  std::vector<std::uint8_t> row(kRowSize, 0);
  const RowKeys keys = KeysOfRow(n);
  std::size_t at = kKeysStart;
  for (int k = 0; k < kKeyCount; ++k) {
    row[at] = static_cast<std::uint8_t>(keys[k].size());
    std::copy(keys[k].begin(), keys[k].end(), row.begin() + static_cast<long>(at) + 1);
    // Advances by the full field width, not the text length, so fields start at 4, 35, 56 and 74,
    // and filler at 78.
    at += 1 + kKeyDefinitions[k].length;
  }
  for (std::size_t i = at; i < kRowSize; ++i)
    row[i] = static_cast<std::uint8_t>(' ' + (n + i) % 90);
  return row;
}

RowKeys KeysInRow(std::span<const std::uint8_t> row) {
  RowKeys keys;
  std::size_t at = kKeysStart;
  for (int k = 0; k < kKeyCount; ++k) {
    const auto* text = reinterpret_cast<const char*>(row.data() + at + 1);
    // Caps the stored length at the field width, so a key never runs into the next field.
    keys[k].assign(text, std::min<std::size_t>(row[at], kKeyDefinitions[k].length));
    at += 1 + kKeyDefinitions[k].length;
  }
  return keys;
}

}  // namespace bench
