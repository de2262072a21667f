// The input loop of FormEngine: Run_Form, one key step, moving between
// fields, hooks and refresh codes, messages.
#include <algorithm>

#include "forms/field_editor.h"
#include "forms/field_values.h"
#include "forms/form_engine.h"
#include "os/ascii_case.h"
#include "text/picture.h"

namespace forms {
namespace {

constexpr char kEraseQuestion[] = "Erase all entries!  Are you sure? (Y/N)";
constexpr ui::Tone kBeepTone{750, 150};

// Keys that pass a field's allowed set whatever it holds.
bool IsAlwaysAllowed(ui::Key key) {
  // Without these a field with an allowed set could not be left, corrected or abandoned.
  switch (key) {
    case ui::kBackspace:
    case ui::kTab:
    case ui::kEnter:
    case ui::kEsc:
    case ui::kShiftTab:
    case ui::AltKey('E'):
    case ui::AltKey('D'):
    case ui::kUp:
    case ui::kLeft:
    case ui::kRight:
    case ui::kDown:
    case ui::kIns:
    case ui::kDel:
    case ui::kCtrlLeft:
    case ui::kCtrlRight:
      return true;
    default:
      return false;
  }
}

bool IsTyped(ui::Key key) { return ui::TypedByte(key).has_value(); }

// The message in an 80-column line of blanks: centred, or its middle 80
// characters when longer.
std::string CentredLine(std::string_view text) {
  const auto width = static_cast<std::size_t>(ui::kColumns);
  // Of 100 characters, 10 are dropped at each end. A shorter text of 40 starts after 20 blanks.
  if (text.size() >= width) return std::string(text.substr((text.size() - width) / 2, width));
  std::string line(width, ' ');
  line.replace((width - text.size()) / 2, text.size(), text);
  return line;
}

}  // namespace

void FormEngine::Run_Form(int start_id) {
  FieldTable& table = Table();
  if (!table.fields_created) Fail(3);
  ended_ = false;
  // Only the first run after Create_Fields fills all fields from their variables. Later runs keep
  // the edit texts, so a variable changed in between shows only after a refresh.
  if (!table.displayed) {
    RebuildAll();
    table.displayed = true;
  }
  table.current_field = InRange(start_id) ? start_id : 1;
  // Comes before any message is shown, since the enter hook may send the entry to another field or
  // end the form.
  EnterCurrent();
  if (!ended_) {
    ShowCurrent();
    first_key_ = true;
    CallCursorHook();
  }
  while (!ended_) KeyStep();
  HideFieldMessage();
}

void FormEngine::KeyStep() {
  FieldTable& table = Table();
  // Kept to tell at the end of the step whether the current field changed.
  const int noted = table.current_field;
  ui::Key key = interface_.GetKey();

  if (table.key_hook) {
    int field = table.current_field;
    int refresh = kRefreshNone;
    table.key_hook(key, field, refresh);
    ApplyRefresh(refresh);
    // A move asked for by the hook goes through MoveTo like any other, so the field left is
    // checked and stored first. Unless that ends the form, the same key is then handled in the
    // field now current.
    if (!ended_ && field != table.current_field && (field == 0 || InRange(field))) MoveTo(field);
  }

  if (key == table.end_key) {
    // Only the current field needs storing, because MoveTo stored the others as they were left. An
    // invalid text keeps the form open, and the leave hook is not called on this way out.
    if (!ended_ && Validate_Field(table.current_field) == 0) {
      Store_Field(table.current_field);
      ended_ = true;
    }
  } else {
    const CharSet& allowed = Current().rules.allowed;
    const std::optional<std::uint8_t> member = ui::SetMember(key);
    if (allowed.Restricted() && !(member && allowed.Has(*member)) && !IsAlwaysAllowed(key)) {
      if (key != 0) Beep();
      // Leaves early, so a refused key changes neither first_key_ nor the last key on record.
      return;
    }
    if (key != 0 && !ended_) HandleKey(key);
  }

  // Drawn after each handled key, so the editing functions need only change the field.
  Draw(table.current_field, table.active);
  const InputField& field = Current();
  interface_.screen().MoveCursor(field.cursor_column, field.y);

  const int length = static_cast<int>(field.edit_text.size());
  // With 3 input positions, the move comes once the text has 3 characters and the cursor is at
  // position 3. The first_key_ test keeps a refused first key from advancing out of a field that
  // was already full.
  if (!ended_ && !first_key_ && field.rules.auto_advance && table.insert_mode && IsTyped(key) &&
      field.cursor_position == field.input_positions && length == field.input_positions) {
    MoveTo(field.right);
  }
  // A handled key that stays in the field ends the first-key state, so pressing an arrow first
  // saves the old text from being erased by the next character.
  first_key_ = table.current_field != noted;
  last_form_key_ = key;
}

void FormEngine::HandleKey(ui::Key key) {
  FieldTable& table = Table();
  InputField& field = Current();
  if (IsTyped(key)) {
    EnterCharacter(key);
    return;
  }
  switch (key) {
    case ui::kEsc:
    case ui::kMouseRightButton:
      if (table.escape_allowed) {
        // Ends without checking or storing the current field. Fields left earlier have already
        // been stored, and their variables keep the new values.
        ended_ = true;
      } else {
        Beep();
      }
      break;
    case ui::kTab:
    case ui::kCtrlRight:
    case ui::kMouseRight:
    case ui::kMouseLeftButton:
      MoveTo(field.right);
      break;
    case ui::kShiftTab:
    case ui::kCtrlLeft:
    case ui::kMouseLeft:
      MoveTo(field.left);
      break;
    case ui::kUp:
    case ui::kMouseUp:
      MoveTo(field.up);
      break;
    case ui::kDown:
    case ui::kEnter:
    case ui::kMouseDown:
      MoveTo(field.down);
      break;
    case ui::kLeft:
      CursorLeft(field);
      break;
    case ui::kRight:
      CursorRight(field);
      break;
    case ui::kHome:
      CursorHome(field);
      break;
    case ui::kEnd:
      PlaceCursor(field);
      break;
    case ui::kBackspace:
      DeleteBeforeCursor(field);
      break;
    case ui::kDel:
      DeleteAtCursor(field);
      break;
    case ui::kIns:
      // The mode belongs to the table, so it carries over from field to field.
      table.insert_mode = !table.insert_mode;
      CallCursorHook();
      break;
    case ui::AltKey('D'):
      ClearField(field);
      break;
    case ui::AltKey('E'):
      EraseAllEntries();
      break;
    default:
      Beep();
      break;
  }
}

namespace {

// The picture character of the place where a typed character lands: when the
// key erases the field first, that is the start of the emptied field, not the
// place the cursor stood on entering it (otherwise "!" would not upper-case
// the first letter of a retyped name).
char LandingPictureChar(const InputField& field, bool erases) {
  if (!erases) return PictureCharAtCursor(field);
  // Works on a copy, because the key may yet be refused and must then leave the real field
  // untouched.
  InputField emptied = field;
  ClearField(emptied);
  return PictureCharAtCursor(emptied);
}

}  // namespace

void FormEngine::EnterCharacter(ui::Key key) {
  InputField& field = Current();
  const FieldRules& rules = field.rules;
  const char picture_char = LandingPictureChar(field, first_key_ && rules.erase_on_first_key);
  // The optional is read without a test: HandleKey calls this only for keys that IsTyped accepted.
  std::uint8_t byte = *ui::TypedByte(key);
  if (picture_char == '!') byte = os::AsciiUpper(byte);
  // KeyStep tested the key as typed; upper-casing may have changed it, so the byte is tested
  // again. The sets refuse silently here, the picture with a beep.
  if (rules.allowed.Restricted() && !rules.allowed.Has(byte)) return;
  if (rules.forbidden.Restricted() && rules.forbidden.Has(byte)) return;
  if (!text::PictureAccepts(picture_char, byte)) {
    Beep();
    return;
  }
  // Erases only once the sets and the picture have accepted the character, so a refused key does
  // not cost the user the old text.
  if (first_key_ && rules.erase_on_first_key) ClearField(field);
  first_key_ = false;
  if (!PutCharacter(field, static_cast<char>(byte), Table().insert_mode)) Beep();
}

void FormEngine::MoveTo(int target) {
  FieldTable& table = Table();
  const int leaving = table.current_field;
  if (Validate_Field(leaving) != 0) return;
  // Stored before the leave hook runs, so the hook finds the new value in the variable.
  Store_Field(leaving);
  Draw(leaving, table.inactive);
  // Must come before the next field shows its message, as there is room for the cells under one
  // message only.
  HideFieldMessage();

  int field = leaving;
  int refresh = kRefreshNone;
  if (table.leave_hook) table.leave_hook(field, refresh);
  // A number changed by the hook overrides the move asked for; one left alone lets it go ahead.
  if (field != leaving) target = field;
  // The field being left is still current here, so a refresh of one field rebuilds that one and
  // not the target.
  ApplyRefresh(refresh);
  if (ended_) return;
  if (target == 0) {
    ended_ = true;
    return;
  }
  // A target out of range brings the user back to the field just left, which is entered again with
  // its enter hook.
  table.current_field = InRange(target) ? target : leaving;
  EnterCurrent();
  if (!ended_) ShowCurrent();
}

// The enter hook may send the entry on to other fields; each is entered in
// turn until one keeps it. A hook that never settles would hang the form:
// it is called at most once more than a form can have fields, and the field
// it named last stays current.
void FormEngine::EnterCurrent() {
  FieldTable& table = Table();
  for (int redirections = 0; table.enter_hook && redirections <= kMaxInputFields; ++redirections) {
    int field = table.current_field;
    int refresh = kRefreshNone;
    table.enter_hook(field, refresh);
    ApplyRefresh(refresh);
    if (ended_ || field == table.current_field) break;
    if (field == 0) {
      ended_ = true;
      break;
    }
    if (!InRange(field)) break;
    table.current_field = field;
  }
  if (!ended_) PlaceCursor(Current());
}

void FormEngine::ShowCurrent() {
  FieldTable& table = Table();
  InputField& field = Current();
  Draw(table.current_field, table.active);
  ShowFieldMessage(field);
  interface_.screen().MoveCursor(field.cursor_column, field.y);
}

void FormEngine::ApplyRefresh(int code) {
  FieldTable& table = Table();
  if (code == kRefreshField) {
    Rebuild(Current());
    // The inactive colours do not last on the field that stays current: ShowCurrent or the end of
    // KeyStep draws it again in the active ones.
    Draw(table.current_field, table.inactive);
  } else if (code == kRefreshAll || code == kRefreshAndEnd) {
    RebuildAll();
    if (code == kRefreshAndEnd) ended_ = true;
  }
}

void FormEngine::RebuildAll() {
  const FieldTable& table = Table();
  for (int id = 1; id <= table.field_count; ++id) {
    Rebuild(Field(id));
    Draw(id, table.inactive);
  }
}

void FormEngine::EraseAllEntries() {
  const ui::Key answer = ShowMessage(kEraseQuestion);
  if (answer != 'Y' && answer != 'y') return;
  FieldTable& table = Table();
  // Done before the fields are redrawn; later, the saved cells could put old contents back over
  // them.
  HideFieldMessage();
  const char pad = static_cast<char>(table.pad_character);
  for (int id = 1; id <= table.field_count; ++id) {
    InputField& field = Field(id);
    field.edit_text.clear();
    // When the empty text is refused, the variable is not touched and Rebuild fills the text from
    // it again. CheckValue shows nothing itself, so no messages interrupt the loop.
    if (CheckValue(field, pad).valid) StoreValue(field, pad);
    Rebuild(field);
    Draw(id, table.inactive);
  }
  // Set directly rather than through MoveTo: every text has just been rebuilt, so there is nothing
  // to check or store, and the leave hook is not called.
  table.current_field = 1;
  EnterCurrent();
  if (!ended_) ShowCurrent();
}

void FormEngine::Draw(int id, FieldColours colours) {
  const InputField& field = Field(id);
  if (field.x == 0) return;  // never placed by Add_Field
  interface_.screen().PutText(field.x, field.y, colours.fg, colours.bg,
                              DisplayText(field, static_cast<char>(Table().pad_character)));
}

void FormEngine::ShowFieldMessage(InputField& field) {
  if (field.message_x == kNoMessage || field.message.empty()) return;
  const int length = static_cast<int>(field.message.size());
  // The centred column is written back to the field, so it is worked out once: 40 characters start
  // at column 20. The lower bound of 1 serves 79 or 80 characters, where the division gives 0.
  if (field.message_x == 0) field.message_x = std::max(1, (ui::kColumns - length) / 2);
  ui::Screen& screen = interface_.screen();
  under_field_message_ = {field.message_x, field.message_y, {}};
  for (int x = field.message_x; x <= field.message_x + length; ++x) {
    under_field_message_.cells.push_back(screen.At(x, field.message_y));
  }
  const FieldColours colours = Table().message;
  screen.PutText(field.message_x, field.message_y, colours.fg, colours.bg, field.message);
}

void FormEngine::HideFieldMessage() {
  ui::Screen& screen = interface_.screen();
  int x = under_field_message_.x;
  for (const ui::Cell& cell : under_field_message_.cells)
    screen.Set(x++, under_field_message_.y, cell);
  // Emptied so that a second call paints nothing; callers may therefore hide without knowing
  // whether a message is shown.
  under_field_message_ = {};
}

ui::Key FormEngine::ShowMessage(std::string_view text) {
  Beep();
  FieldTable& table = Table();
  ui::Screen& screen = interface_.screen();
  const int row = table.message_row;
  std::vector<ui::Cell> under;
  // The whole row is saved because CentredLine fills all 80 columns; a field message on this row
  // comes back with it.
  for (int x = 1; x <= ui::kColumns; ++x) under.push_back(screen.At(x, row));
  screen.PutText(1, row, table.message.fg, table.message.bg, CentredLine(text));
  // The key answers the message only: it goes back to the caller and is not handled as a form key.
  const ui::Key key = interface_.GetKey();
  for (int x = 1; x <= ui::kColumns; ++x)
    screen.Set(x, row, under[static_cast<std::size_t>(x - 1)]);
  return key;
}

void FormEngine::Beep() {
  if (Table().beep) interface_.Play({kBeepTone});
}

void FormEngine::CallCursorHook() {
  FieldTable& table = Table();
  // A hook takes over the cursor's look entirely. It is called when a run starts and whenever Ins
  // switches the mode.
  if (table.cursor_hook) {
    table.cursor_hook(table.insert_mode);
    return;
  }
  ui::Screen& screen = interface_.screen();
  screen.ShowCursor();
  if (!table.insert_mode) screen.SetCursorShape(ui::CursorShape::kBlock);
}

}  // namespace forms
