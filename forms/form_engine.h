// The form input engine: full-screen data-entry forms of typed fields, each
// bound to a program variable and shown through a picture at a fixed place.
//
// A form is built by a fixed sequence of calls on the current table:
//   Create_Tables(1); Create_Fields(n);
//   Set_Form_Colours(...); Allow_Escape(...); Set_Beep(...); Default_Rules...;
//   for each field: Add_Field(...); Define_<type>(...); [Set_Rules(...)];
//   [Set_Enter_Hook / Set_Leave_Hook / Set_Form_Key_Hook / Set_Cursor_Hook];
//   Run_Form(1);  then read LastFormKey() (27: abandoned) and the variables;
//   Dispose_fields(); Dispose_Tables();
//
// Misuse of the definition calls is a programming error: the engine writes
// the error's text (definition_error.h) at column 1 of row 12 in black on
// light grey, waits for a key and ends the program with exit code 10.
//
// One FormEngine holds all of the engine's state; it works on the screen
// and keyboard of the Interface it is given (keys through GetKey, so the
// program's hot keys work inside forms). The application owns the bound
// variables and keeps them alive until Dispose_fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/char_set.h"
#include "forms/field_table.h"
#include "ui/interface.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace forms {

class FormEngine {
 public:
  // Ends the program with the given exit code; must not return. The default
  // is std::exit, which leaves it to the console's exit handling to restore
  // the terminal.
  using ExitProgram = std::function<void(int exit_code)>;
  // Bytes of memory available for the engine's tables and field entries.
  // The default asks the operating system.
  using MemoryProbe = std::function<std::size_t()>;

  explicit FormEngine(ui::Interface& interface);

  void Set_Exit_Program(ExitProgram exit_program);
  void Set_Memory_Probe(MemoryProbe probe);

  // The rules a field receives at its first typed definition. The
  // application may change them before defining fields; they are the
  // engine's, so they outlive every table.
  FieldRules Default_Rules;

  // --- Tables -------------------------------------------------------------
  // 1–10 tables with default settings (replacing any made before), table 1
  // current; any other count makes none and leaves the tables as they were.
  // Either way the tables count as created for Activate_Table. Error 2 when
  // memory is short.
  void Create_Tables(int count);
  // Error 12 before Create_Tables, error 13 for a number outside 1 … count.
  void Activate_Table(int number);
  // Releases every table; error 14 when none exists.
  void Dispose_Tables();

  // --- Fields -------------------------------------------------------------
  // Entries 0 … max_input_fields in the current table (creating table 1 when
  // no table exists). Error 1 for a count outside 1–40, error 11 when the
  // table has fields already, error 2 when memory is short.
  void Create_Fields(int max_input_fields);
  // Places field `id` at column x, row y with its neighbours; a neighbour
  // number outside 0 … field count is taken as 0 (no field). Error 3 before
  // Create_Fields, error 4 for an id outside 1 … count, error 6 for x outside
  // 1–80 or y outside 1–25.
  void Add_Field(int id, int up, int down, int left, int right, int x, int y);
  // A help line (at most 80 characters) shown at (x, y) while the field is
  // edited; x 0 centres it. Error 7 before any Add_Field, error 8 for an
  // invalid id, error 9 for x outside 0–80 or y outside 1–25.
  void Add_Message(int id, int x, int y, std::string_view text);

  // Typed definitions: bind the variable, set the type and picture (at most
  // 80 characters), give a field defined for the first time Default_Rules,
  // normalise the limits and fill the edit text from the variable. The ID is
  // checked as by Add_Field. An empty picture of a number field becomes
  // "###" (byte), "#####" (word), "######" (integer), "###########" (long)
  // or "############" (real).
  //
  // Limits: a max of 0 or below min means the type's largest value (real:
  // 1.6897E37); when min is then above max, byte and word use 0, integer
  // -32768 and long -2147483647.
  void Define_Text(int id, std::string* variable, std::string_view picture);
  void Define_Byte(int id, std::uint8_t* variable, std::string_view picture, std::uint8_t min,
                   std::uint8_t max);
  void Define_Word(int id, std::uint16_t* variable, std::string_view picture, std::uint16_t min,
                   std::uint16_t max);
  void Define_Integer(int id, std::int16_t* variable, std::string_view picture, std::int16_t min,
                      std::int16_t max);
  void Define_Long(int id, std::int32_t* variable, std::string_view picture, std::int32_t min,
                   std::int32_t max);
  // The digits after the picture's last "." are the field's decimals; a "."
  // that ends the picture is dropped and gives 0 decimals. A field with 1–254
  // decimals is right-justified; a field whose picture has a point may not
  // be typed a "." (its forbidden set becomes "." unless one was set).
  void Define_Real(int id, double* variable, std::string_view picture, double min, double max);
  // A day number (date_format.h) shown through the picture of the format
  // (code 1–6; another code is taken as 1). Day 0, no date, shows empty.
  void Define_Date(int id, std::uint16_t* variable, int format, std::uint16_t min,
                   std::uint16_t max);
  // Flags: kMayBeEmpty, kBlankWhenZero, kRightJustify, kEraseOnFirstKey,
  // kAutoAdvance. The sets are CharSet::NoRestriction() for none. Real fields
  // keep the forced rules of Define_Real. The edit text is rebuilt and the
  // field counts as defined.
  void Set_Rules(int id, int flags, const CharSet& allowed, const CharSet& forbidden);

  // --- Table settings (error 14 when no table exists) ---------------------
  void Set_Form_Colours(int active_fg, int active_bg, int inactive_fg, int inactive_bg,
                        int message_fg, int message_bg);
  void Allow_Escape(bool on);
  void Set_Beep(bool on);
  void Set_Leave_Hook(FieldHook hook);
  void Set_Enter_Hook(FieldHook hook);
  void Set_Form_Key_Hook(FormKeyHook hook);
  // An empty hook restores the default cursor: normal in insert mode, a
  // block in overwrite mode.
  void Set_Cursor_Hook(CursorHook hook);
  // Shown in empty input positions; blank by default.
  void Set_Pad_Character(std::uint8_t pad);

  // Releases the current table's fields and puts all its settings back to
  // their defaults. Error 14 when no table exists, error 10 when it has no
  // fields.
  void Dispose_fields();

  // --- Running ------------------------------------------------------------
  // Runs the form from field start_id (field 1 when out of range) until the
  // end key saves it, Esc (or the second mouse button) abandons it when
  // escape is allowed, a move reaches field 0, or a hook asks for refresh 99.
  // Error 14 when no table exists, error 3 when it has no fields. Hook field
  // numbers above the field count are ignored.
  //
  // Alt-E asks "Erase all entries!  Are you sure? (Y/N)" on the message row;
  // Y empties every field that may be left empty and stores it at once
  // (texts become empty, numbers 0, dates day 0), puts the stored values of
  // the other fields back in their texts (their unsaved typing is lost), and
  // makes field 1 current. Every field then shows what its variable holds.
  void Run_Form(int start_id);
  // The last key the form handled (27: the user abandoned the form).
  ui::Key LastFormKey() const { return last_form_key_; }

  // --- One field of the current table (the ID checked as by Add_Field) ----
  std::string Format_Field(int id);
  std::string Display_Text(int id);
  void Store_Field(int id);
  // 0 valid; 1 invalid, the text left for correction; 2 invalid, and Esc at
  // the message put the variable's value back into the text. Messages are
  // shown centred on the message row until a key is pressed.
  int Validate_Field(int id);

  // Read-only views for callers and tests; nullptr when no table exists.
  const FieldTable* Current_Table() const;
  int Table_Count() const { return static_cast<int>(tables_.size()); }

 private:
  [[noreturn]] void Fail(int number, std::int64_t first = 0, std::int64_t second = 0);
  FieldTable& Table();
  InputField& Field(int id);
  InputField& DefineField(int id, FieldType type, Variable variable, std::string_view picture);
  void Rebuild(InputField& field);
  void CheckAllocation(std::size_t required);

  // The input loop (form_run.cpp).
  bool InRange(int id) { return id >= 1 && id <= Table().field_count; }
  InputField& Current() { return Field(Table().current_field); }
  void KeyStep();
  void HandleKey(ui::Key key);
  void EnterCharacter(ui::Key key);
  void MoveTo(int target);
  void EnterCurrent();
  void ShowCurrent();
  void ApplyRefresh(int code);
  // Every field's text rebuilt from its variable, its cursor placed, and the
  // field drawn in the inactive colours.
  void RebuildAll();
  void EraseAllEntries();
  void Draw(int id, FieldColours colours);
  void ShowFieldMessage(InputField& field);
  void HideFieldMessage();
  ui::Key ShowMessage(std::string_view text);
  void Beep();
  void CallCursorHook();

  ui::Interface& interface_;
  ExitProgram exit_program_;
  MemoryProbe memory_probe_;
  std::vector<FieldTable> tables_;
  bool tables_created_ = false;
  int current_table_ = 1;

  // The loop's state.
  bool first_key_ = false;
  bool ended_ = false;
  ui::Key last_form_key_ = 0;
  struct SavedCells {
    int x = 0, y = 0;
    std::vector<ui::Cell> cells;
  };
  SavedCells under_field_message_;
};

}  // namespace forms
