// The form engine's data model: one FieldTable per form, holding the form's
// settings and its InputField entries. Every member starts at the value a
// fresh form has; resetting a table is assigning FieldTable{}.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "forms/char_set.h"
#include "ui/keys.h"

namespace forms {

inline constexpr int kMaxTables = 10;
inline constexpr int kMaxInputFields = 40;
inline constexpr std::size_t kMaxTextLength = 80;  // edit texts, pictures, messages
// A message x of this value means that the field has no message.
inline constexpr int kNoMessage = 81;

enum class FieldType : std::uint8_t {
  kNone = 0,
  kText = 1,
  kByte = 2,
  kWord = 3,
  kInteger = 4,
  kLong = 5,
  kReal = 6,
  kDate = 9,
};

// The program variable bound to a field. The application owns it and keeps
// it alive while the form exists; a null pointer (or no binding) means the
// field formats as empty and storing writes nothing.
//   text: std::string   byte: uint8_t   word and date (a day number): uint16_t
//   integer: int16_t    long: int32_t   real: double
using Variable = std::variant<std::monostate, std::string*, std::uint8_t*, std::uint16_t*,
                              std::int16_t*, std::int32_t*, double*>;

// A field's editing rules (Set_Rules bits in brackets).
struct FieldRules {
  bool may_be_empty = false;        // 1
  bool blank_when_zero = true;      // 2
  bool right_justify = false;       // 4
  bool erase_on_first_key = false;  // 8
  bool auto_advance = false;        // 16
  CharSet allowed = CharSet::NoRestriction();
  CharSet forbidden = CharSet::NoRestriction();
};

// Set_Rules flag bits.
inline constexpr int kMayBeEmpty = 1;
inline constexpr int kBlankWhenZero = 2;
inline constexpr int kRightJustify = 4;
inline constexpr int kEraseOnFirstKey = 8;
inline constexpr int kAutoAdvance = 16;

// The limits of a numeric or date field after normalisation. Byte, word,
// integer, long and date fields use the integer pair; real fields the real
// pair.
struct FieldLimits {
  std::int64_t min = 0;
  std::int64_t max = 0;
  double real_min = 0;
  double real_max = 0;
  int date_format = 0;
};

inline constexpr int kNoDecimals = 255;

struct InputField {
  int up = 0, down = 0, left = 0, right = 0;  // neighbour numbers; 0 is no field
  int x = 0, y = 0;                           // first picture position; 0 until added
  std::string message;
  int message_x = kNoMessage, message_y = 0;  // message x 0 centres on the row
  int cursor_column = 0;
  int cursor_position = 0;  // 1-based; 0 is the insertion point of a right-justified field
  int input_positions = 0;
  // The characters typed, without picture literals. Typing never makes it
  // longer than the input positions; a value formatted from a variable that
  // does not fit the picture is kept whole (the picture shows what fits).
  std::string edit_text;
  std::string picture;
  int decimals = kNoDecimals;  // real fields: digits after the picture's point
  FieldRules rules;
  bool defined = false;
  FieldType type = FieldType::kNone;
  Variable variable;
  FieldLimits limits;
};

// Hooks. `field` and `refresh` are in-out: a hook may name another field
// (0 ends the form) and ask for a refresh (0 nothing, 1 the current field,
// 2 every field, 99 every field and end the form).
using FieldHook = std::function<void(int& field, int& refresh)>;
using FormKeyHook = std::function<void(ui::Key& key, int& field, int& refresh)>;
using CursorHook = std::function<void(bool insert_mode)>;

inline constexpr int kRefreshNone = 0;
inline constexpr int kRefreshField = 1;
inline constexpr int kRefreshAll = 2;
inline constexpr int kRefreshAndEnd = 99;

struct FieldColours {
  int fg = 0;
  int bg = 0;
};

struct FieldTable {
  std::vector<InputField> fields;  // entries 0 … field_count; entry 0 is never shown
  FieldColours active{15, 1};
  FieldColours inactive{1, 7};
  FieldColours message{14, 4};
  int field_count = 0;
  int current_field = 1;
  bool escape_allowed = true;
  bool fields_created = false;
  bool any_field_added = false;
  bool displayed = false;
  bool beep = true;
  std::uint8_t pad_character = ' ';
  int message_row = 25;
  bool insert_mode = true;
  FieldHook leave_hook;    // empty: does nothing
  FieldHook enter_hook;    // empty: does nothing
  FormKeyHook key_hook;    // empty: does nothing
  CursorHook cursor_hook;  // empty: normal cursor for insert, block for overwrite
  ui::Key end_key = ui::kF10;
};

}  // namespace forms
