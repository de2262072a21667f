// The frame every sheet page's form runs in: the field table of the page,
// the form engine settings, the run, and the abandon box. Used by the four
// page forms (sheet_forms.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "forms/char_set.h"
#include "forms/field_table.h"
#include "sheet/character_context.h"

namespace sheet {

// The sheet variable a field edits; its type picks the field's type.
using FieldBinding = std::variant<std::string*, std::uint8_t*, std::uint16_t*, std::int16_t*,
                                  std::int32_t*, double*>;

// Rules of a field that keeps the engine's Default_Rules.
inline constexpr int kDefaultRules = -1;

// Set_Rules letters: E may be left empty, Z blank when zero, R right-justify,
// F erase on first key.
inline constexpr int kE = forms::kMayBeEmpty;
inline constexpr int kZ = forms::kBlankWhenZero;
inline constexpr int kR = forms::kRightJustify;
inline constexpr int kF = forms::kEraseOnFirstKey;

struct FieldSpec {
  int id = 0;
  int x = 0, y = 0;
  int up = 0, down = 0, left = 0, right = 0;
  FieldBinding variable{};
  std::string picture{};
  double min = 0, max = 0;  // number fields only
  int rules = kDefaultRules;
  forms::CharSet allowed = forms::CharSet::NoRestriction();
};

// The keys every restricted field of the sheet lets through besides its
// characters.
forms::CharSet TypeKeys();    // "C", "N", "P" in either case
forms::CharSet SexKeys();     // "F", "M" in either case
forms::CharSet NumberKeys();  // "-", ".", "/", digits, Alt-D and the editing keys

// A picture: `first` (when not 0) followed by `stars` "*".
std::string Stars(int stars, char first = 0);

// Links `field` to the field before it (Up, Left) and after it (Down,
// Right); the form's last field links on to field 1.
void LinkInReadingOrder(FieldSpec& field, int last_field);

// Links `field` of a block of lines that each hold two fields, numbered from
// 1 in reading order (odd numbers on the left, even on the right): Up goes
// to the same column of the line above (from the first line to the block's
// last), Down on in reading order (from the form's last field to field 1),
// Left and Right to the other field of the line.
void LinkLinePair(FieldSpec& field, int block_fields, int last_field);

struct PageForm {
  // The settings of sheet page `number` (1–4) with its field table.
  PageForm(int number, std::vector<FieldSpec> table);

  // The message colour on a colour screen (the message background is red):
  // white on page 1, yellow on the others.
  int message_fg = ui::kWhite;
  // Pages 3 and 4 beep.
  bool beep = false;
  // Page 1 makes erasing on the first key the default.
  bool erase_on_first_key_by_default = false;
  // Field i + 1 of the form is fields[i].
  std::vector<FieldSpec> fields;
  // Draws the page's screen (and shows its totals); the keyboard has been
  // flushed before.
  std::function<void()> draw;
  forms::FieldHook enter_hook;
  forms::FieldHook leave_hook;
};

// Runs one page: flushes type-ahead, draws, defines the table and runs it
// from field 1, then releases it. When the page was left with Esc (or the
// second mouse button) the abandon box "User aborted input session." waits
// for a key, the screen is cleared, SheetAborted is set and false returned;
// otherwise SheetAborted is clear and true returned (the caller then runs
// the page's closing step).
bool RunPageForm(CharacterContext& context, const PageForm& page);

}  // namespace sheet
