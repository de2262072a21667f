/*
 * Turns a page's field table into a form of the shared forms engine, runs it and reports whether
 * the user finished or abandoned it. The page constructors first number and link their FieldSpec
 * entries with the helpers here. RunPageForm then draws the screen, has DefineForm hand settings,
 * fields and hooks to the engine, and starts at field 1. The engine lives in the CharacterContext
 * and is shared between pages, so its fields and tables are released before control returns. The
 * outcome is both returned and left in SheetAborted for callers that look only at the flag.
 */
#include "sheet/page_form.h"

#include <type_traits>
#include <utility>

#include "sheet/wait_any_key.h"

namespace sheet {
namespace {

// Editing keys shared by the type and sex fields: Backspace, Enter, Esc,
// F10, Home, Up, Left, Right, End, Down, Del, Ctrl-Left, Ctrl-Right.
constexpr std::initializer_list<std::uint8_t> kLetterFieldKeys = {
    ui::kBackspace, ui::kEnter, ui::kEsc,  ui::kF10, ui::kHome,     ui::kUp,       ui::kLeft,
    ui::kRight,     ui::kEnd,   ui::kDown, ui::kDel, ui::kCtrlLeft, ui::kCtrlRight};

// The pointer type held in the variant picks the Define_ call, and double falls through to the
// last branch. The spec holds only a pointer, so the variable must stay alive while the form runs.
void DefineField(forms::FormEngine& forms, const FieldSpec& f) {
  forms.Add_Field(f.id, f.up, f.down, f.left, f.right, f.x, f.y);
  // Bounds are kept as double and narrowed to the field's own type. They must fit it: 255 is fine
  // for a std::uint8_t field, while converting 300 to that type is undefined.
  std::visit(
      [&](auto* variable) {
        using T = std::remove_pointer_t<decltype(variable)>;
        if constexpr (std::is_same_v<T, std::string>) {
          forms.Define_Text(f.id, variable, f.picture);
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
          forms.Define_Byte(f.id, variable, f.picture, static_cast<T>(f.min),
                            static_cast<T>(f.max));
        } else if constexpr (std::is_same_v<T, std::uint16_t>) {
          forms.Define_Word(f.id, variable, f.picture, static_cast<T>(f.min),
                            static_cast<T>(f.max));
        } else if constexpr (std::is_same_v<T, std::int16_t>) {
          forms.Define_Integer(f.id, variable, f.picture, static_cast<T>(f.min),
                               static_cast<T>(f.max));
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          forms.Define_Long(f.id, variable, f.picture, static_cast<T>(f.min),
                            static_cast<T>(f.max));
        } else {
          forms.Define_Real(f.id, variable, f.picture, f.min, f.max);
        }
      },
      f.variable);
  // A field left at kDefaultRules skips this call, so its `allowed` set has no effect. A
  // restricted field therefore needs explicit rules as well.
  if (f.rules != kDefaultRules) {
    forms.Set_Rules(f.id, f.rules, f.allowed, forms::CharSet::NoRestriction());
  }
}

void DefineForm(CharacterContext& context, const PageForm& page) {
  forms::FormEngine& forms = context.forms;
  forms.Create_Tables(1);
  forms.Create_Fields(static_cast<int>(page.fields.size()));
  if (context.interface.IsColourScreen()) {
    forms.Set_Form_Colours(ui::kWhite, ui::kRed, ui::kWhite, ui::kBlue, page.message_fg, ui::kRed);
  } else {
    forms.Set_Form_Colours(ui::kWhite, ui::kBlack, ui::kLightGrey, ui::kBlack, ui::kWhite,
                           ui::kBlack);
  }
  forms.Allow_Escape(true);
  forms.Set_Beep(page.beep);
  // The defaults are filled in before the loop below adds the fields that rely on them.
  if (page.erase_on_first_key_by_default) {
    forms.Default_Rules.erase_on_first_key = true;
    forms.Default_Rules.may_be_empty = false;
  }
  forms.Default_Rules.auto_advance = false;
  for (const FieldSpec& field : page.fields) DefineField(forms, field);
  if (page.enter_hook) forms.Set_Enter_Hook(page.enter_hook);
  if (page.leave_hook) forms.Set_Leave_Hook(page.leave_hook);
}

void ShowAbandonBox(ui::Interface& interface) {
  ui::Screen& screen = interface.screen();
  screen.HideCursor();
  const bool opened = interface.OpenWindow(20, 10, 60, 13, ui::kWhite, ui::kMagenta, 6);
  screen.PutCentred(11, ui::kWhite, ui::kMagenta, "User aborted input session.");
  screen.PutCentred(12, ui::kWhite, ui::kMagenta, "[ Press any key ]");
  WaitAnyKey(interface);
  // Closes only a window that was really opened, so that a failed OpenWindow does not take down
  // another one.
  if (opened) interface.CloseWindow();
  screen.ClearArea(1, 1, 80, 25, ui::kWhite, ui::kBlack);
}

}  // namespace

forms::CharSet TypeKeys() { return forms::CharSet("CNPcnp", kLetterFieldKeys); }

forms::CharSet SexKeys() { return forms::CharSet("FMfm", kLetterFieldKeys); }

forms::CharSet NumberKeys() {
  return forms::CharSet("-./0123456789",
                        {ui::kBackspace, ui::kEnter, ui::kEsc, ui::AltKey('D'), ui::kHome, ui::kUp,
                         ui::kLeft, ui::kRight, ui::kEnd, ui::kDown, ui::kIns, ui::kDel});
}

// Stars(3, '!') gives "!***" and Stars(3) gives "***". The count must not be negative: the cast
// would make it a huge size and the string constructor would throw.
std::string Stars(int stars, char first) {
  std::string picture = first != 0 ? std::string(1, first) : std::string();
  return picture + std::string(static_cast<std::size_t>(stars), '*');
}

// With last_field 5, field 3 links to 2 and 4, and field 5 goes down to 1. Field 1 gets 0 for Up
// and Left, as there is no wrap backwards.
void LinkInReadingOrder(FieldSpec& field, int last_field) {
  field.up = field.left = field.id - 1;
  field.down = field.right = field.id == last_field ? 1 : field.id + 1;
}

// With six fields in the block and in the form, field 4 goes up to 2, down to 5 and sideways to 3,
// while field 1 goes up to 1 + 6 - 2 = 5. block_fields must be even, or the wrap from the first
// line lands in the other column.
void LinkLinePair(FieldSpec& field, int block_fields, int last_field) {
  const bool left_column = field.id % 2 == 1;
  field.up = field.id <= 2 ? field.id + block_fields - 2 : field.id - 2;
  field.down = field.id == last_field ? 1 : field.id + 1;
  field.left = field.right = left_column ? field.id + 1 : field.id - 1;
}

// The draw function and both hooks start empty. They are optional and are tested before use.
PageForm::PageForm(int number, std::vector<FieldSpec> table)
    : message_fg(number == 1 ? ui::kWhite : ui::kYellow),
      beep(number >= 3),
      erase_on_first_key_by_default(number == 1),
      fields(std::move(table)) {}

bool RunPageForm(CharacterContext& context, const PageForm& page) {
  context.interface.FlushKeyboard();
  if (page.draw) page.draw();
  DefineForm(context, page);
  // Cleared before the run, so that an earlier abandoned page does not make this one look
  // abandoned.
  context.flags.SheetAborted = false;
  context.forms.Run_Form(1);
  const ui::Key last = context.forms.LastFormKey();
  context.forms.Dispose_fields();
  context.forms.Dispose_Tables();
  if (last != ui::kEsc && last != ui::kMouseRightButton) return true;
  ShowAbandonBox(context.interface);
  context.flags.SheetAborted = true;
  return false;
}

}  // namespace sheet
