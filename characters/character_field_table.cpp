/*
 * Proves at compile time that the field table and the record agree, and looks up rows by export
 * name. ForEachCharacterField hands each field to RowMatcher, whose overloads turn its C++ type
 * into the type, length and count expected of the next row.
 */
#include "characters/character_field_table.h"

#include <type_traits>

#include "characters/character_fields.h"
#include "characters/character_record.h"

namespace characters {
namespace {

// Walks the record's fields beside the table's rows and notes whether each
// row's type, length and count are those of the field it names.
struct RowMatcher {
  std::size_t row = 0;
  bool matches = true;

  template <class T>
  static constexpr StoredType TypeOf() {
    if constexpr (std::is_same_v<T, std::uint8_t>) return StoredType::kByte;
    if constexpr (std::is_same_v<T, std::uint16_t>) return StoredType::kWord;
    if constexpr (std::is_same_v<T, std::int16_t>) return StoredType::kInteger;
    if constexpr (std::is_same_v<T, std::int32_t>) return StoredType::kLong;
    // Every type not listed above counts as a real.
    return StoredType::kReal;
  }

  constexpr void Check(StoredType type, std::size_t length, std::size_t count) {
    // With more fields than rows this would read past the table, which a constant expression may
    // not do, so compilation fails.
    const CharacterField& field = kCharacterFields[row++];
    matches = matches && field.type == type && field.length == length && field.count == count;
  }
  template <class T>
  constexpr void operator()(const T&) {
    Check(TypeOf<T>(), 0, 1);
  }
  template <std::size_t N>
  constexpr void operator()(const FixedText<N>&) {
    Check(StoredType::kText, N, 1);
  }
  template <class T, std::size_t K>
  constexpr void operator()(const std::array<T, K>&) {
    // Lists of texts are told from lists of numbers by kMaxLength: the Saves row needs length 2
    // and count 11.
    if constexpr (requires { T::kMaxLength; }) {
      Check(StoredType::kText, T::kMaxLength, K);
    } else {
      Check(TypeOf<T>(), 0, K);
    }
  }
};

constexpr bool TableMatchesRecord() {
  const CharacterRecord record;
  RowMatcher matcher;
  ForEachCharacterField(matcher, record);
  // The row count catches table rows left over after the last field.
  return matcher.matches && matcher.row == kCharacterFields.size();
}
static_assert(TableMatchesRecord(), "kCharacterFields differs from CharacterRecord");

}  // namespace

// Matches the whole name, case included: "saves" is found, but a CSV column such as "saves_1"
// gives nullptr.
const CharacterField* FindCharacterField(std::string_view export_name) {
  for (const CharacterField& field : kCharacterFields) {
    if (field.export_name == export_name) return &field;
  }
  return nullptr;
}

}  // namespace characters
