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
#include "sheet/sheet_context.h"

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
  FieldBinding variable;
  std::string picture;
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

struct PageForm {
  int field_count = 0;
  // The message colour on a colour screen (the message background is red).
  int message_fg = ui::kWhite;
  bool beep = false;
  // Page 1 makes erasing on the first key the default.
  bool erase_on_first_key_by_default = false;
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
bool RunPageForm(SheetContext& context, const PageForm& page);

}  // namespace sheet
