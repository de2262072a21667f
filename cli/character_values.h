// One character's values as the import reads them, column by column
// (character_columns.h), checked against the record and against the sheet.
//
// A value the record cannot hold is refused: a text longer than its field,
// not UTF-8, with a character outside code page 437 or NUL; a number that is
// not whole where the record keeps whole numbers (starting_xp included),
// beyond its stored type, or not finite. A value the record holds but the
// sheet would not let be typed (outside the sheet's range, a character its
// picture or field does not take, a small first letter where it types a
// capital, an empty name) is taken, with a warning. Blanks are the sheet's
// own padding (a Strength " 8", "10    ") and always taken.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_record.h"

namespace cli {

inline constexpr std::size_t kCharacterColumnCount = 124;

// A number as read: its value, exactly when it was written as a whole
// number, and its text for messages.
struct NumberValue {
  double value = 0;
  std::optional<std::int64_t> whole;
  std::string text;
};

class CharacterValues {
 public:
  // Forgets every value (the next character starts).
  void Reset();

  // Each returns the problem (the field named, as a refusal says it) or an
  // empty text; a warning is kept for warnings().
  std::string SetText(std::size_t column, std::string_view utf8);
  std::string SetNumber(std::size_t column, const NumberValue& number);
  // A CSV cell: a text column takes it as it is, a number column reads it
  // (an empty cell leaves the value out).
  std::string SetCell(std::size_t column, std::string_view cell);

  bool Has(std::size_t column) const { return present_.test(column); }

  // A new character (NewCharacter) with every value set put in. Adds the
  // warning of an empty name.
  characters::CharacterRecord Record();

  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  std::bitset<kCharacterColumnCount> present_;
  std::vector<std::string> texts_ = std::vector<std::string>(kCharacterColumnCount);
  std::vector<double> numbers_ = std::vector<double>(kCharacterColumnCount);
  std::vector<std::string> warnings_;
};

// A number in the text of a CSV cell or a JSON number: nothing when it is
// not one (NaN and infinities included).
std::optional<NumberValue> ReadNumber(std::string_view text);

}  // namespace cli
