/*
 * Builds the tables of fields a form runs on and keeps each field's edit text in step with its
 * bound variable. Table and Field are the gates to this state: both end the program through Fail
 * on misuse, so the code after them works on entries that exist. A typed definition runs
 * DefineField for the common part, then sets its own limits, then calls Rebuild to format the
 * variable. Tables must exist before settings are made, and fields before they are placed, defined
 * or validated.
 */
#include "forms/form_engine.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "forms/date_format.h"
#include "forms/definition_error.h"
#include "forms/field_editor.h"
#include "forms/field_values.h"
#include "text/picture.h"

namespace forms {
namespace {

constexpr int kErrorRow = 12;
constexpr double kLargestReal = 1.6897e37;

// Counts free physical pages only. sysconf gives -1 for a figure it cannot tell; the largest
// size_t then stands in, so CheckAllocation never refuses for want of an answer.
std::size_t AvailableMemory() {
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  if (pages < 0 || page_size < 0) return static_cast<std::size_t>(-1);
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(page_size);
}

std::string Cut(std::string_view text) { return std::string(text.substr(0, kMaxTextLength)); }

// The callers pass the returned temporary on as a view. That holds because DefineField copies the
// picture before the calling statement ends.
std::string PictureOr(std::string_view picture, std::string_view empty_default) {
  return Cut(picture.empty() ? empty_default : picture);
}

// Byte and word limits.
void NormaliseUnsigned(FieldLimits& limits, std::int64_t min, std::int64_t max,
                       std::int64_t largest) {
  // A max of 0 means that no maximum was given. For a byte, min 10 with max 5 gives 10 to 255, and
  // 0 with 0 gives 0 to 255.
  limits.max = max != 0 && max >= min ? max : largest;
  limits.min = limits.max < min ? 0 : min;
}

// Integer and long limits.
void NormaliseSigned(FieldLimits& limits, std::int64_t min, std::int64_t max, std::int64_t largest,
                     std::int64_t smallest) {
  // Zero counts as no maximum here too: for an integer, min -100 with max 0 gives -100 to 32767.
  limits.max = max != 0 && max >= min ? max : largest;
  limits.min = min > limits.max ? smallest : min;
}

// A point in a real picture is shown by the picture, never typed.
void ApplyRealRules(InputField& field) {
  // Define_Real and Set_Rules both end up here, as Set_Rules overwrites the rules and would
  // otherwise lose the forced ones. A picture that ended in a point has 0 decimals: it is not
  // justified, but its point still may not be typed.
  if (field.decimals >= 1 && field.decimals <= 254) field.rules.right_justify = true;
  if (field.decimals != kNoDecimals && !field.rules.forbidden.Restricted()) {
    field.rules.forbidden = CharSet(".");
  }
}

}  // namespace

// The interface is held by reference and must outlive the engine.
FormEngine::FormEngine(ui::Interface& interface)
    : interface_(interface),
      exit_program_([](int code) { std::exit(code); }),
      memory_probe_(AvailableMemory) {}

void FormEngine::Set_Exit_Program(ExitProgram exit_program) {
  exit_program_ = std::move(exit_program);
}

void FormEngine::Set_Memory_Probe(MemoryProbe probe) { memory_probe_ = std::move(probe); }

void FormEngine::Fail(int number, std::int64_t first, std::int64_t second) {
  // A text longer than the row goes on to the next, as a text write would.
  const std::string text = DefinitionErrorText(number, first, second);
  const auto width = static_cast<std::size_t>(ui::kColumns);
  // Each pass writes one row: a text of 100 characters puts 80 on row 12 and 20 on row 13.
  for (std::size_t start = 0, row = kErrorRow; start < text.size(); start += width, ++row) {
    interface_.screen().PutText(1, static_cast<int>(row), ui::kBlack, ui::kLightGrey,
                                std::string_view(text).substr(start, width));
  }
  interface_.ReadKeyDirect();
  // An empty function is skipped, and std::exit follows even if the given one returns, because
  // callers go on as if Fail never comes back.
  if (exit_program_) exit_program_(kDefinitionErrorExit);
  std::exit(kDefinitionErrorExit);
}

FieldTable& FormEngine::Table() {
  if (tables_.empty()) Fail(14);
  // Table numbers start at 1, the vector at 0. The reference holds only until Create_Tables or
  // Dispose_Tables replaces the vector's contents.
  return tables_[static_cast<std::size_t>(current_table_ - 1)];
}

const FieldTable* FormEngine::Current_Table() const {
  return tables_.empty() ? nullptr : &tables_[static_cast<std::size_t>(current_table_ - 1)];
}

InputField& FormEngine::Field(int id) {
  // The test for no tables stands first so that this case reports error 3; Table alone would
  // report 14.
  if (tables_.empty() || !Table().fields_created) Fail(3);
  FieldTable& table = Table();
  if (id < 1 || id > table.field_count) Fail(4, id);
  return table.fields[static_cast<std::size_t>(id)];
}

void FormEngine::CheckAllocation(std::size_t required) {
  // Compares only and reserves nothing. The sizes passed in cover the entries themselves, not the
  // texts they come to hold. An empty probe falls back on the operating system.
  const std::size_t available = memory_probe_ ? memory_probe_() : AvailableMemory();
  if (available < required) {
    Fail(2, static_cast<std::int64_t>(available), static_cast<std::int64_t>(required));
  }
}

void FormEngine::Create_Tables(int count) {
  // Set before the count is checked: after Create_Tables(0) on a fresh engine, Activate_Table(1)
  // reports error 13, not 12.
  tables_created_ = true;
  if (count < 1 || count > kMaxTables) return;
  CheckAllocation(static_cast<std::size_t>(count) * sizeof(FieldTable));
  tables_.assign(static_cast<std::size_t>(count), FieldTable{});
  current_table_ = 1;
  // The saved cells belong to a form that is gone; kept, they would be painted over the screen by
  // the next HideFieldMessage.
  under_field_message_ = {};
}

void FormEngine::Activate_Table(int number) {
  if (!tables_created_) Fail(12);
  if (number < 1 || number > Table_Count()) Fail(13);
  current_table_ = number;
}

void FormEngine::Dispose_Tables() {
  if (tables_.empty()) Fail(14);
  tables_.clear();
  tables_created_ = false;
  current_table_ = 1;
  under_field_message_ = {};
}

void FormEngine::Create_Fields(int max_input_fields) {
  if (tables_.empty()) Create_Tables(1);
  if (max_input_fields < 1 || max_input_fields > kMaxInputFields) {
    Fail(1, max_input_fields, kMaxInputFields);
  }
  FieldTable& table = Table();
  if (table.fields_created) Fail(11);
  // Entry 0 is added so that IDs index the vector directly: 10 fields take 11 entries. Field never
  // hands out entry 0.
  const auto entries = static_cast<std::size_t>(max_input_fields) + 1;
  CheckAllocation(entries * sizeof(InputField));
  table.fields.assign(entries, InputField{});
  table.field_count = max_input_fields;
  table.fields_created = true;
  table.displayed = false;
}

void FormEngine::Add_Field(int id, int up, int down, int left, int right, int x, int y) {
  InputField& field = Field(id);
  if (x < 1 || x > ui::kColumns || y < 1 || y > ui::kRows) Fail(6, id);
  FieldTable& table = Table();
  // With 5 fields, a neighbour of 6 or -1 becomes 0, and a move to 0 ends the form.
  const auto neighbour = [&table](int n) { return n >= 0 && n <= table.field_count ? n : 0; };
  field.up = neighbour(up);
  field.down = neighbour(down);
  field.left = neighbour(left);
  field.right = neighbour(right);
  field.x = x;
  field.y = y;
  table.any_field_added = true;
  PlaceCursor(field);
}

void FormEngine::Add_Message(int id, int x, int y, std::string_view text) {
  if (tables_.empty() || !Table().any_field_added) Fail(7);
  // Checked ahead of Field, which would report the same mistake as error 4.
  if (id < 1 || id > Table().field_count) Fail(8, id);
  if (x < 0 || x > ui::kColumns || y < 1 || y > ui::kRows) Fail(9, id);
  InputField& field = Field(id);
  field.message = Cut(text);
  field.message_x = x;
  field.message_y = y;
}

InputField& FormEngine::DefineField(int id, FieldType type, Variable variable,
                                    std::string_view picture) {
  InputField& field = Field(id);
  field.type = type;
  field.variable = variable;
  field.picture = Cut(picture);
  field.input_positions = text::CountInputPositions(field.picture);
  // Reset for each definition, so a field that was real before does not keep its decimals;
  // Define_Real sets its own after this call.
  field.decimals = kNoDecimals;
  // Defining a field again keeps the rules it has, including those from Set_Rules.
  if (!field.defined) {
    field.rules = Default_Rules;
    field.defined = true;
  }
  return field;
}

// Takes the variable as the truth: typing that has not been stored is lost. The cursor is placed
// anew because its old position belonged to the old text.
void FormEngine::Rebuild(InputField& field) {
  field.edit_text = FormatValue(field);
  PlaceCursor(field);
}

void FormEngine::Define_Text(int id, std::string* variable, std::string_view picture) {
  Rebuild(DefineField(id, FieldType::kText, variable, picture));
}

void FormEngine::Define_Byte(int id, std::uint8_t* variable, std::string_view picture,
                             std::uint8_t min, std::uint8_t max) {
  InputField& field = DefineField(id, FieldType::kByte, variable, PictureOr(picture, "###"));
  NormaliseUnsigned(field.limits, min, max, 255);
  Rebuild(field);
}

void FormEngine::Define_Word(int id, std::uint16_t* variable, std::string_view picture,
                             std::uint16_t min, std::uint16_t max) {
  InputField& field = DefineField(id, FieldType::kWord, variable, PictureOr(picture, "#####"));
  NormaliseUnsigned(field.limits, min, max, 65535);
  Rebuild(field);
}

void FormEngine::Define_Integer(int id, std::int16_t* variable, std::string_view picture,
                                std::int16_t min, std::int16_t max) {
  InputField& field = DefineField(id, FieldType::kInteger, variable, PictureOr(picture, "######"));
  NormaliseSigned(field.limits, min, max, 32767, -32768);
  Rebuild(field);
}

void FormEngine::Define_Long(int id, std::int32_t* variable, std::string_view picture,
                             std::int32_t min, std::int32_t max) {
  InputField& field =
      DefineField(id, FieldType::kLong, variable, PictureOr(picture, "###########"));
  NormaliseSigned(field.limits, min, max, 2147483647, -2147483647);
  Rebuild(field);
}

void FormEngine::Define_Real(int id, double* variable, std::string_view picture, double min,
                             double max) {
  std::string shown = PictureOr(picture, "############");
  int decimals = kNoDecimals;
  // "###.##" has its point at index 3 of 6 characters, which gives 2 decimals; "####." becomes
  // "####" with 0 decimals; a picture without a point keeps kNoDecimals.
  if (const std::size_t point = shown.rfind('.'); point != std::string::npos) {
    if (point + 1 == shown.size()) {
      shown.pop_back();
      decimals = 0;
    } else {
      decimals = static_cast<int>(shown.size() - point - 1);
    }
  }
  InputField& field = DefineField(id, FieldType::kReal, variable, shown);
  // Must follow DefineField, which resets the decimals, and precede ApplyRealRules and Rebuild,
  // which work from the finished field.
  field.decimals = decimals;
  ApplyRealRules(field);
  field.limits.real_max = max != 0 && max >= min ? max : kLargestReal;
  field.limits.real_min = min;
  Rebuild(field);
}

void FormEngine::Define_Date(int id, std::uint16_t* variable, int format, std::uint16_t min,
                             std::uint16_t max) {
  const int code = IsDateFormat(format) ? format : kDefaultDateFormat;
  InputField& field = DefineField(id, FieldType::kDate, variable, DatePicture(code));
  field.limits.date_format = code;
  NormaliseUnsigned(field.limits, min, max, 65535);
  field.limits.min = std::max<std::int64_t>(field.limits.min, 1);  // day 0 is no date
  Rebuild(field);
}

void FormEngine::Set_Rules(int id, int flags, const CharSet& allowed, const CharSet& forbidden) {
  InputField& field = Field(id);
  // The flags replace the earlier ones as a whole: a flag left out is switched off.
  field.rules.may_be_empty = (flags & kMayBeEmpty) != 0;
  field.rules.blank_when_zero = (flags & kBlankWhenZero) != 0;
  field.rules.right_justify = (flags & kRightJustify) != 0;
  field.rules.erase_on_first_key = (flags & kEraseOnFirstKey) != 0;
  field.rules.auto_advance = (flags & kAutoAdvance) != 0;
  field.rules.allowed = allowed;
  field.rules.forbidden = forbidden;
  if (field.type == FieldType::kReal) ApplyRealRules(field);
  Rebuild(field);
  // Marks the rules as given, so a typed definition that comes after this call does not replace
  // them with Default_Rules.
  field.defined = true;
}

void FormEngine::Set_Form_Colours(int active_fg, int active_bg, int inactive_fg, int inactive_bg,
                                  int message_fg, int message_bg) {
  // Colours, hooks and the other settings belong to the current table, so each table needs its own
  // calls after Activate_Table.
  FieldTable& table = Table();
  table.active = {active_fg, active_bg};
  table.inactive = {inactive_fg, inactive_bg};
  table.message = {message_fg, message_bg};
}

void FormEngine::Allow_Escape(bool on) { Table().escape_allowed = on; }
void FormEngine::Set_Beep(bool on) { Table().beep = on; }
void FormEngine::Set_Leave_Hook(FieldHook hook) { Table().leave_hook = std::move(hook); }
void FormEngine::Set_Enter_Hook(FieldHook hook) { Table().enter_hook = std::move(hook); }
void FormEngine::Set_Form_Key_Hook(FormKeyHook hook) { Table().key_hook = std::move(hook); }
void FormEngine::Set_Cursor_Hook(CursorHook hook) { Table().cursor_hook = std::move(hook); }
void FormEngine::Set_Pad_Character(std::uint8_t pad) { Table().pad_character = pad; }

void FormEngine::Dispose_fields() {
  FieldTable& table = Table();
  if (!table.fields_created) Fail(10);
  // The table itself stays, and stays current; Create_Fields may be called on it again, but hooks
  // and colours must be set anew.
  table = FieldTable{};
  under_field_message_ = {};
}

std::string FormEngine::Format_Field(int id) { return FormatValue(Field(id)); }

std::string FormEngine::Display_Text(int id) {
  return DisplayText(Field(id), static_cast<char>(Table().pad_character));
}

void FormEngine::Store_Field(int id) {
  StoreValue(Field(id), static_cast<char>(Table().pad_character));
}

int FormEngine::Validate_Field(int id) {
  InputField& field = Field(id);
  const FieldCheck check = CheckValue(field, static_cast<char>(Table().pad_character));
  if (check.valid) return 0;
  // An empty message means that a beep is all the user gets, so no key is awaited and the text
  // cannot be put back with Esc here.
  if (check.message.empty()) {
    Beep();
    return 1;
  }
  if (ShowMessage(check.message) != ui::kEsc) return 1;
  // Only the text changes here; drawing is left to the caller. The result is still not 0, so a
  // move or the end key does not go through.
  Rebuild(field);
  return 2;
}

}  // namespace forms
