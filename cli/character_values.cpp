/*
 * Collects one character's values by column, then builds the record from them. A setter returns a
 * text when the record cannot hold the value, and nothing is stored; a value that fits but breaks
 * the sheet's rules is stored with a warning. For each character the order is Reset, the setters,
 * then Record, with the presence bits telling which columns were given.
 */
#include "cli/character_values.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "characters/character_fields.h"
#include "cli/character_columns.h"
#include "cli/pc_text.h"
#include "os/ascii_case.h"
#include "text/picture.h"

namespace cli {
namespace {

using characters::CharacterField;
using characters::StoredType;

static_assert(kCharacterColumnCount == 124);

// The largest magnitude a 6-byte real holds: (2 − 2^−39) × 2^126.
const double kLargestReal = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);

std::string FieldName(std::size_t column) {
  return "field \"" + CharacterColumns()[column].csv_name + "\"";
}

std::string Quoted(std::string_view utf8) { return "\"" + Shown(utf8) + "\""; }

struct TypeRange {
  double lowest, highest;
  const char* name;
};

TypeRange RangeOf(StoredType type) {
  switch (type) {
    case StoredType::kByte:
      return {0, 255, "a byte"};
    case StoredType::kWord:
      return {0, 65535, "a word"};
    case StoredType::kInteger:
      return {-32768, 32767, "a 16-bit integer"};
    case StoredType::kLong:
      return {-2147483648.0, 2147483647.0, "a 32-bit integer"};
    default:
      return {-kLargestReal, kLargestReal, "a 6-byte real"};
  }
}

std::string Number(double value) {
  char text[32];
  // Whole values go through an integer because the shortest form of a double may use an exponent:
  // 100000 would print as "1e+05". The limit of 1e18 keeps the cast within 64 bits.
  const auto end = value == std::trunc(value) && std::fabs(value) < 1e18
                       ? std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(value))
                       : std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

// The sheet's rule on a stored text: empty when it would have been typed.
std::string SheetTextProblem(const CharacterField& field, std::string_view pc) {
  // The position also indexes the picture, so the text must not be longer than the field; SetText
  // checks that first. Blanks pass at any position, and the first character that breaks a rule
  // ends the search.
  for (std::size_t i = 0; i < pc.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(pc[i]);
    if (c == ' ') continue;
    const char picture = field.picture[i];
    const std::string shown = Quoted(PcToUtf8(pc.substr(i, 1)));
    if (!text::PictureAccepts(picture, c)) {
      return "holds " + shown + ", which the sheet does not take there";
    }
    if (picture == '!' && os::IsAsciiLower(c)) {
      return "holds the small letter " + shown + " where the sheet types a capital";
    }
    if (!field.allowed.empty() &&
        field.allowed.find(static_cast<char>(c)) == std::string_view::npos) {
      return "holds " + shown + "; the sheet takes only \"" + std::string(field.allowed) + "\"";
    }
  }
  return {};
}

// Puts the values in, column by column in record order.
struct Filler {
  const std::bitset<kCharacterColumnCount>& present;
  const std::vector<std::string>& texts;
  const std::vector<double>& numbers;
  // Moves on for absent values as well, which keeps it in step with CharacterColumns. A list goes
  // through the single-value calls item by item, so six skills use six columns.
  std::size_t column = 0;

  template <std::size_t N>
  void operator()(characters::FixedText<N>& text) {
    if (present.test(column)) text.Assign(texts[column]);
    ++column;
  }
  void operator()(characters::Real48& real) {
    if (present.test(column)) real = characters::Real48::From(numbers[column]);
    ++column;
  }
  template <class T>
  requires std::is_integral_v<T>
  void operator()(T& number) {
    // The cast needs no check of its own: SetNumber has refused values outside the type's range
    // and fractions in whole-number fields.
    if (present.test(column)) number = static_cast<T>(numbers[column]);
    ++column;
  }
  template <class T, std::size_t K>
  void operator()(std::array<T, K>& list) {
    for (T& item : list) (*this)(item);
  }
};

}  // namespace

std::optional<NumberValue> ReadNumber(std::string_view text) {
  // The result also keeps the text as given, for messages that quote the number as it was written.
  NumberValue number{0, std::nullopt, std::string(text)};
  const char* begin = text.data();
  const char* end = begin + text.size();
  std::int64_t whole = 0;
  // The integer reading must use up the whole text. "12" gives a whole number; "12.0" stops at the
  // point and goes on to the reading as a double, as does an integer too large for 64 bits.
  if (const auto read = std::from_chars(begin, end, whole);
      read.ec == std::errc{} && read.ptr == end) {
    number.whole = whole;
    number.value = static_cast<double>(whole);
    return number;
  }
  const auto read = std::from_chars(begin, end, number.value);
  // Refuses leftovers such as "12abc", and also "+5" and " 5", which from_chars does not take. The
  // empty text needs its own test, because there the reading ends where it began.
  if (read.ptr != end || text.empty()) return std::nullopt;
  if (read.ec == std::errc::result_out_of_range) {
    // Beyond a double (or below its smallest): no type of the record holds it.
    number.value = std::numeric_limits<double>::infinity();
    return number;
  }
  // from_chars accepts the words "inf" and "nan", which are no numbers for a record. Infinity set
  // above for a text like "1e999" has already been returned, and SetNumber reports it as out of
  // range.
  if (read.ec != std::errc{} || std::isnan(number.value) || std::isinf(number.value)) {
    return std::nullopt;
  }
  return number;
}

void CharacterValues::Reset() {
  // Old texts and numbers stay in place; with their bits cleared, Record does not read them.
  present_.reset();
  warnings_.clear();
}

std::string CharacterValues::SetText(std::size_t column, std::string_view utf8) {
  const CharacterField& field = *CharacterColumns()[column].field;
  if (!field.IsText()) return FieldName(column) + " must be a number, not " + Quoted(utf8);
  std::string error;
  std::optional<std::string> pc = Utf8ToPc(utf8, error);
  if (!pc) return FieldName(column) + " " + error;
  if (pc->size() > field.length) {
    return FieldName(column) + " is " + std::to_string(pc->size()) + " characters long; at most " +
           std::to_string(field.length) + " fit";
  }
  if (const std::string rule = SheetTextProblem(field, *pc); !rule.empty()) {
    warnings_.push_back(FieldName(column) + " " + rule);
  }
  texts_[column] = std::move(*pc);
  // Set last, so a refused value does not mark its column as given.
  present_.set(column);
  return {};
}

std::string CharacterValues::SetNumber(std::size_t column, const NumberValue& number) {
  const CharacterField& field = *CharacterColumns()[column].field;
  if (field.IsText()) return FieldName(column) + " must be a text, not " + number.text;
  const TypeRange type = RangeOf(field.type);
  // A real field can be marked as whole too; 1.5 is then refused although the type could hold it.
  const bool whole = field.type != StoredType::kReal || field.whole_real;
  const double value = number.whole ? static_cast<double>(*number.whole) : number.value;
  // The type's range comes first and is final: 300 in a byte is refused. The sheet's range further
  // down only warns, so 40 in a byte whose sheet range ends at 30 is kept.
  if (!std::isfinite(value) || value < type.lowest || value > type.highest ||
      (number.whole && (*number.whole < type.lowest || *number.whole > type.highest))) {
    return FieldName(column) + " is " + Shown(number.text) + ", beyond what " + type.name +
           " holds (" + Number(type.lowest) + " to " + Number(type.highest) + ")";
  }
  if (whole && value != std::trunc(value)) {
    return FieldName(column) + " is " + Shown(number.text) + "; the record keeps a whole number";
  }
  if (value < field.lowest || value > field.highest) {
    warnings_.push_back(FieldName(column) + " is " + Shown(number.text) +
                        ", outside the sheet's range " + Number(field.lowest) + " to " +
                        Number(field.highest));
  }
  // A double holds each value of the integer types exactly, up to 32 bits, so one array serves
  // them and the reals.
  numbers_[column] = value;
  present_.set(column);
  return {};
}

std::string CharacterValues::SetCell(std::size_t column, std::string_view cell) {
  if (CharacterColumns()[column].field->IsText()) return SetText(column, cell);
  // An empty number cell counts as not given and leaves the new character's value. An empty text
  // cell has gone to SetText above and does replace the text.
  if (cell.empty()) return {};
  const std::optional<NumberValue> number = ReadNumber(cell);
  if (!number) return FieldName(column) + " must be a number, not " + Quoted(cell);
  return SetNumber(column, *number);
}

characters::CharacterRecord CharacterValues::Record() {
  characters::CharacterRecord record = characters::NewCharacter();
  Filler filler{present_, texts_, numbers_};
  characters::ForEachCharacterField(filler, record);
  // Checked on the finished record, so a name never given and one given empty are caught alike.
  // Read the warnings after this call, and make it once per character, or this one is added again.
  if (record.Name.Length() == 0)
    warnings_.push_back(FieldName(0) + " is empty; the sheet asks for a name");
  return record;
}

}  // namespace cli
