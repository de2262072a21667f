/*
 * Checks how forms are set up and how wrong set-up calls end the program. Each misuse runs in a
 * child process, which reports what its screen showed through stderr and its exit code; one case
 * uses a pseudo-terminal shared with the parent to see that the terminal is put back. The
 * remaining tests build tables and fields in-process and read the engine's table directly,
 * covering defaults, normalised limits, rules and disposal. The calls depend on order: tables come
 * before fields, and fields before their definitions and messages.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "forms/definition_error.h"
#include "forms/form_engine.h"
#include "tests/forms/form_fixture.h"
#include "ui/terminal_guard.h"

namespace forms {
namespace {

using testing::FormFixture;
using testing::K;

// EXPECT_EXIT matches stderr against a regular expression, so the brackets and dots of a message
// need a backslash to count as themselves: "[Error" becomes "\[Error".
std::string EscapeRegex(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// In a child process: `misuse` must show `text` at column 1 of row 12 in
// black on light grey, wait for a key and end the program with exit code 10.
void ExpectDefinitionError(const std::function<void(FormEngine&)>& misuse,
                           const std::string& text) {
  // The same line as the child prints below. 0/7 is the foreground and background of the first and
  // then the last cell of the text, so a message coloured just in part fails.
  const std::string expected = "[" + text + "] 0/7 0/7 key read";
  // The statement runs in a child process, so its screen is lost to the parent; stderr and the
  // exit code are all that come back.
  EXPECT_EXIT(
      {
        FormFixture f;
        f.Type("x");
        f.engine.Set_Exit_Program([&f, &text](int code) {
          const ui::Cell first = f.screen().At(1, 12);
          // The index of the last character gives its cell even when the text wraps. A text of 83
          // characters has end 82, which is column 82 % 80 + 1 = 3 on row 12 + 82 / 80 = 13.
          const int end = static_cast<int>(text.size()) - 1;
          const ui::Cell last = f.screen().At(end % 80 + 1, 12 + end / 80);
          // Both rows are joined so that a text longer than 80 columns reads as one string; Trim
          // drops the blanks after it.
          const std::string rows = f.screen().RowText(12) + f.screen().RowText(13);
          std::fprintf(stderr, "[%s] %d/%d %d/%d key %s\n", ui::testing::Trim(rows).c_str(),
                       first.fg, first.bg, last.fg, last.bg,
                       f.console.ScriptDone() ? "read" : "not read");
          // Replacing the exit program still has to end the process, since the parent expects exit
          // code 10.
          std::exit(code);
        });
        misuse(f.engine);
      },
      ::testing::ExitedWithCode(10), EscapeRegex(expected));
}

// The smallest set-up that gets past the checks for a missing table or missing fields, so that a
// later check is the one that fires.
void OneField(FormEngine& e) {
  e.Create_Tables(1);
  e.Create_Fields(1);
}

// GoogleTest runs suites whose names end in DeathTest before the others, which keeps the child
// processes apart from whatever other tests start.
TEST(DefinitionErrorDeathTest, EveryNumberedErrorShowsItsTextAndExitsWith10) {
  ExpectDefinitionError(
      [](FormEngine& e) { e.Create_Fields(41); },
      "Error 1: Invalid value of 41 in Create_Fields with a MaxInputFields of 40");
  ExpectDefinitionError([](FormEngine& e) { e.Create_Fields(0); },
                        "Error 1: Invalid value of 0 in Create_Fields with a MaxInputFields of 40");
  ExpectDefinitionError(
      [](FormEngine& e) {
        // The probe replaces the real memory figure, so a shortage can be staged: 100 bytes are
        // fewer than one FieldTable takes.
        e.Set_Memory_Probe([] { return std::size_t{100}; });
        e.Create_Tables(1);
      },
      "Error 2 : Insufficient Memory on Heap. Available 100. Required " +
          std::to_string(sizeof(FieldTable)));
  ExpectDefinitionError(
      [](FormEngine& e) {
        e.Create_Tables(1);
        // Set after Create_Tables, or the table itself would already fail for lack of memory.
        e.Set_Memory_Probe([] { return std::size_t{0}; });
        // Three fields need four entries, because entry 0 exists but is not used for a field.
        e.Create_Fields(3);
      },
      "Error 2 : Insufficient Memory on Heap. Available 0. Required " +
          std::to_string(4 * sizeof(InputField)));
  ExpectDefinitionError([](FormEngine& e) { e.Add_Field(1, 0, 0, 0, 0, 1, 1); },
                        "Error 3 : Field operation not allowed before before Create_Fields");
  ExpectDefinitionError(
      [](FormEngine& e) {
        // With a table but no fields the error is the same number 3 as with no table at all.
        e.Create_Tables(1);
        std::string s;
        e.Define_Text(1, &s, "***");
      },
      "Error 3 : Field operation not allowed before before Create_Fields");
  ExpectDefinitionError(
      [](FormEngine& e) {
        OneField(e);
        e.Add_Field(2, 0, 0, 0, 0, 1, 1);
      },
      "Error 4 : Field ID: 2 out of range");
  ExpectDefinitionError(
      [](FormEngine& e) {
        OneField(e);
        std::uint8_t b = 0;
        e.Define_Byte(0, &b, "", 0, 0);
      },
      "Error 4 : Field ID: 0 out of range");
  ExpectDefinitionError(
      [](FormEngine& e) {
        OneField(e);
        // Column 81 lies just beyond the 80 columns, as row 0 in the next case lies just before
        // row 1.
        e.Add_Field(1, 0, 0, 0, 0, 81, 1);
      },
      "Error 6 : Invalid X or Y value defined in Add_Field ID: 1");
  ExpectDefinitionError(
      [](FormEngine& e) {
        OneField(e);
        e.Add_Field(1, 0, 0, 0, 0, 1, 0);
      },
      "Error 6 : Invalid X or Y value defined in Add_Field ID: 1");
  ExpectDefinitionError(
      [](FormEngine& e) {
        OneField(e);
        e.Add_Message(1, 1, 1, "help");
      },
      "Error 7 : Cannot Add_message before calling Add_Field");
  ExpectDefinitionError(
      [](FormEngine& e) {
        OneField(e);
        // Without this field, error 7 would come before the check of the ID.
        e.Add_Field(1, 0, 0, 0, 0, 1, 1);
        e.Add_Message(2, 1, 1, "help");
      },
      "Error 8 : Cannot Add_Message, invalid Field ID: 2");
  ExpectDefinitionError(
      [](FormEngine& e) {
        OneField(e);
        e.Add_Field(1, 0, 0, 0, 0, 1, 1);
        // Column 0 is accepted by Add_Message and centres the text, so it is row 26 that is
        // refused here.
        e.Add_Message(1, 0, 26, "help");
      },
      "Error 9 : Invalid X or Y coordinate defined in Add_Message ID: 1");
  ExpectDefinitionError(
      [](FormEngine& e) {
        e.Create_Tables(1);
        e.Dispose_fields();
      },
      "Error 10 : Cannot Dispose_fields, no fields exist");
  ExpectDefinitionError(
      [](FormEngine& e) {
        // OneField has already made the fields, so the second Create_Fields is refused until
        // Dispose_fields has run.
        OneField(e);
        e.Create_Fields(1);
      },
      "Error 11 : Cannot Create_Fields - fields already created, reset with Dispose_fields");
  ExpectDefinitionError([](FormEngine& e) { e.Activate_Table(1); },
                        "Error 12 : Use Create_Tables before Activate_Table");
  ExpectDefinitionError(
      [](FormEngine& e) {
        e.Create_Tables(2);
        e.Activate_Table(3);
      },
      "Error 13 : Cannot Activate_Table - Table outside range");
  // These calls need a table, unlike Create_Fields, which makes table 1 by itself when there is
  // none.
  for (const auto& misuse : std::vector<std::function<void(FormEngine&)>>{
           [](FormEngine& e) { e.Set_Form_Colours(1, 2, 3, 4, 5, 6); },
           [](FormEngine& e) { e.Allow_Escape(false); },
           [](FormEngine& e) { e.Set_Leave_Hook({}); }, [](FormEngine& e) { e.Dispose_fields(); },
           [](FormEngine& e) { e.Dispose_Tables(); }, [](FormEngine& e) { e.Run_Form(1); },
           [](FormEngine& e) {
             e.Create_Tables(0);  // no table is made
             e.Set_Beep(false);
           }}) {
    ExpectDefinitionError(misuse, "Error 14 : call Create_Tables or Create_Fields first");
  }
  ExpectDefinitionError(
      [](FormEngine& e) {
        // With a table in place Run_Form gets past error 14 and stops at the missing fields
        // instead.
        e.Create_Tables(1);
        e.Run_Form(1);
      },
      "Error 3 : Field operation not allowed before before Create_Fields");
}

// Everything the pseudo-terminal's master side can read at once.
std::string Drain(int fd) {
  std::string out;
  pollfd p{fd, POLLIN, 0};
  // A timeout of 0 makes poll return at once, so the loop ends when nothing is waiting instead of
  // blocking in read.
  while (poll(&p, 1, 0) == 1) {
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // Zero or a negative count means the end or an error; appending it would turn -1 into a huge
    // length.
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

// The default exit is std::exit: the terminal guard that the real console
// arms must put the terminal back on the way out.
TEST(DefinitionErrorDeathTest, DefaultExitUses10AndRestoresTheTerminal) {
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  termios original{};
  // Read before the child starts, as this is both what the guard must restore and what the parent
  // compares with afterwards.
  ASSERT_EQ(tcgetattr(slave, &original), 0);
  // The child inherits the slave side and works on the same terminal as the parent, so a raw mode
  // left behind would show up below. No exit program is set, which leaves the engine's default
  // exit in charge. The guard is armed before the switch to raw mode, so it holds the original
  // settings.
  EXPECT_EXIT(
      {
        ui::ArmTerminalRestore(slave, original, "\x1b[?1049l");
        termios raw = original;
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
        FormFixture f;
        f.Type("x");
        f.engine.Create_Fields(99);
      },
      ::testing::ExitedWithCode(10), "");
  termios now{};
  ASSERT_EQ(tcgetattr(slave, &now), 0);
  // cfmakeraw changes all three of these flag groups, so each of them shows whether the restore
  // took place.
  EXPECT_EQ(now.c_lflag, original.c_lflag);
  EXPECT_EQ(now.c_iflag, original.c_iflag);
  EXPECT_EQ(now.c_oflag, original.c_oflag);
  // Comparing everything that was written proves that the restore text came out exactly once and
  // with nothing around it.
  EXPECT_EQ(Drain(master), "\x1b[?1049l");
  close(master);
  close(slave);
}

TEST(DefinitionErrorText, TextsWithoutAnOperation) {
  // Tested directly, without an engine call that leads to it. Numbers with no text of their own,
  // such as 15 and 0, give "Aborting".
  EXPECT_EQ(DefinitionErrorText(5, 7),
            "Error 5 : cannot change fields, invalid target field ID: 7");
  EXPECT_EQ(DefinitionErrorText(15), "Aborting");
  EXPECT_EQ(DefinitionErrorText(0), "Aborting");
}

TEST(FormDefinition, NewTableHasTheDefaultSettings) {
  FormFixture f;
  f.engine.Create_Fields(3);  // creates table 1 first
  ASSERT_EQ(f.engine.Table_Count(), 1);
  const FieldTable& t = *f.engine.Current_Table();
  EXPECT_EQ(t.field_count, 3);
  // Four entries for three fields let a field ID serve as the index without subtracting 1.
  EXPECT_EQ(t.fields.size(), 4u);
  EXPECT_EQ(t.active.fg, 15);
  EXPECT_EQ(t.active.bg, 1);
  EXPECT_EQ(t.inactive.fg, 1);
  EXPECT_EQ(t.inactive.bg, 7);
  EXPECT_EQ(t.message.fg, 14);
  EXPECT_EQ(t.message.bg, 4);
  EXPECT_EQ(t.current_field, 1);
  EXPECT_TRUE(t.escape_allowed);
  EXPECT_TRUE(t.beep);
  EXPECT_TRUE(t.insert_mode);
  EXPECT_EQ(t.pad_character, ' ');
  EXPECT_EQ(t.message_row, 25);
  EXPECT_EQ(t.end_key, ui::kF10);
  const InputField& field = t.fields[2];
  EXPECT_EQ(field.message_x, kNoMessage);
  EXPECT_EQ(field.type, FieldType::kNone);
  EXPECT_FALSE(field.defined);
}

TEST(FormDefinition, NeighboursAboveTheFieldCountBecomeNoField) {
  FormFixture f;
  f.engine.Create_Fields(2);
  // With two fields, 3 is above the count and -1 below it. Both become 0, which ends the form when
  // a move follows it.
  f.engine.Add_Field(1, 2, 3, -1, 2, 5, 5);
  const InputField& field = f.engine.Current_Table()->fields[1];
  EXPECT_EQ(field.up, 2);
  EXPECT_EQ(field.down, 0);
  EXPECT_EQ(field.left, 0);
  EXPECT_EQ(field.right, 2);
}

TEST(FormDefinition, LimitsAreNormalised) {
  FormFixture f;
  f.engine.Create_Fields(10);
  std::uint8_t b = 0;
  std::uint16_t w = 0;
  std::int16_t i = 0;
  std::int32_t l = 0;
  double r = 0;
  f.engine.Define_Byte(1, &b, "", 0, 0);
  // A highest value below the lowest is replaced by the type's own limit, so 10 and 5 give
  // 10..255.
  f.engine.Define_Byte(2, &b, "", 10, 5);
  f.engine.Define_Word(3, &w, "", 0, 40000);
  f.engine.Define_Integer(4, &i, "", 100, 0);
  f.engine.Define_Integer(5, &i, "", 0, 0);
  f.engine.Define_Long(6, &l, "", 5, 1);
  // A highest value of 0 means no limit even where it lies above the lowest, so -5 and 0 do not
  // give a range that ends at 0.
  f.engine.Define_Real(7, &r, "", -5, 0);
  f.engine.Define_Real(8, &r, "", 2, 10);
  // Day 0 is no date, so the lowest limit of a date becomes 1 and not 0.
  f.engine.Define_Date(9, &w, 2, 0, 0);
  const auto& fields = f.engine.Current_Table()->fields;
  const auto range = [&](int id) {
    // Integer and date limits are read from min and max; reals have real_min and real_max of their
    // own, which are checked separately below.
    const FieldLimits& lim = fields[static_cast<std::size_t>(id)].limits;
    return std::to_string(lim.min) + ".." + std::to_string(lim.max);
  };
  EXPECT_EQ(range(1), "0..255");
  EXPECT_EQ(range(2), "10..255");
  EXPECT_EQ(range(3), "0..40000");
  EXPECT_EQ(range(4), "100..32767");
  EXPECT_EQ(range(5), "0..32767");
  EXPECT_EQ(range(6), "5..2147483647");
  EXPECT_EQ(range(9), "1..65535");
  EXPECT_EQ(fields[7].limits.real_min, -5);
  EXPECT_EQ(fields[7].limits.real_max, 1.6897e37);
  EXPECT_EQ(fields[8].limits.real_max, 10);
  // Empty pictures get the type's default picture.
  EXPECT_EQ(fields[1].picture, "###");
  EXPECT_EQ(fields[3].picture, "#####");
  EXPECT_EQ(fields[4].picture, "######");
  EXPECT_EQ(fields[6].picture, "###########");
  EXPECT_EQ(fields[7].picture, "############");
  EXPECT_EQ(fields[9].picture, "##/##/####");
}

TEST(FormDefinition, RealDecimalsComeFromThePicture) {
  FormFixture f;
  f.engine.Create_Fields(3);
  double r = 12.5;
  // Two places after the point mean that the point is a fixed part of the picture. The edit text
  // holds digits alone, 12.50 as "1250", and right justification puts the last two behind the
  // point.
  f.engine.Define_Real(1, &r, "#####.##", 0, 0);
  // A point at the end asks for whole numbers: it is cut from the picture, and 12.5 is rounded to
  // "13".
  f.engine.Define_Real(2, &r, "#####.", 0, 0);
  // With no point at all the number is free: the user may type a point, and 12.5 appears as it is.
  f.engine.Define_Real(3, &r, "#####", 0, 0);
  const auto& fields = f.engine.Current_Table()->fields;
  EXPECT_EQ(fields[1].decimals, 2);
  EXPECT_TRUE(fields[1].rules.right_justify);
  EXPECT_EQ(fields[1].rules.forbidden, CharSet("."));
  EXPECT_EQ(fields[1].edit_text, "1250");
  EXPECT_EQ(fields[2].decimals, 0);
  EXPECT_EQ(fields[2].picture, "#####");
  EXPECT_FALSE(fields[2].rules.right_justify);
  EXPECT_EQ(fields[2].rules.forbidden, CharSet("."));
  EXPECT_EQ(fields[2].edit_text, "13");
  EXPECT_EQ(fields[3].decimals, kNoDecimals);
  EXPECT_FALSE(fields[3].rules.forbidden.Restricted());
  EXPECT_EQ(fields[3].edit_text, "12.5");
  // Set_Rules cannot take the forced rules away.
  f.engine.Set_Rules(1, 0, CharSet::NoRestriction(), CharSet::NoRestriction());
  EXPECT_TRUE(fields[1].rules.right_justify);
  EXPECT_EQ(fields[1].rules.forbidden, CharSet("."));
}

TEST(FormDefinition, DefaultRulesApplyAtTheFirstDefinitionOnly) {
  FormFixture f;
  // Set before any definition, as a field copies these rules once, when it is first defined.
  f.engine.Default_Rules.erase_on_first_key = true;
  f.engine.Default_Rules.blank_when_zero = false;
  f.engine.Create_Fields(2);
  std::uint8_t b = 0;
  f.engine.Define_Byte(1, &b, "###", 0, 0);
  const InputField& field = f.engine.Current_Table()->fields[1];
  EXPECT_TRUE(field.rules.erase_on_first_key);
  EXPECT_EQ(field.edit_text, "0");
  // Set_Rules also rebuilds the edit text from the variable, so the 0 shown before turns blank at
  // once.
  f.engine.Set_Rules(1, kBlankWhenZero, CharSet::NoRestriction(), CharSet::NoRestriction());
  EXPECT_EQ(field.edit_text, "");
  // The defaults now differ from the rules of the field in both flags, so taking them over again
  // would be noticed.
  f.engine.Default_Rules.blank_when_zero = false;
  f.engine.Define_Byte(1, &b, "##", 0, 0);  // already defined: keeps its rules
  EXPECT_TRUE(field.rules.blank_when_zero);
  EXPECT_FALSE(field.rules.erase_on_first_key);
}

TEST(FormDefinition, DisposeFieldsPutsTheTableSettingsBack) {
  FormFixture f;
  f.engine.Create_Tables(1);
  f.engine.Create_Fields(1);
  // Every setting is first moved away from its default; otherwise the checks after Dispose_fields
  // would pass without any reset.
  f.engine.Set_Form_Colours(1, 2, 3, 4, 5, 6);
  f.engine.Set_Beep(false);
  f.engine.Allow_Escape(false);
  f.engine.Set_Leave_Hook([](int&, int&) {});
  f.engine.Set_Enter_Hook([](int&, int&) {});
  f.engine.Default_Rules.auto_advance = true;
  std::string text = "a";
  f.engine.Add_Field(1, 0, 0, 0, 0, 1, 1);
  f.engine.Define_Text(1, &text, "***");
  // Ins switches the table to overwriting and F10 ends the form, so insert mode too has something
  // to be put back from.
  f.Type(K(ui::kIns) + K(ui::kF10));
  f.engine.Run_Form(1);
  // Asserted so that the later check of insert_mode proves a reset and not a mode that never
  // changed.
  ASSERT_FALSE(f.engine.Current_Table()->insert_mode);
  f.engine.Dispose_fields();
  const FieldTable& t = *f.engine.Current_Table();
  EXPECT_EQ(t.active.fg, 15);
  EXPECT_EQ(t.inactive.bg, 7);
  EXPECT_EQ(t.message.bg, 4);
  EXPECT_TRUE(t.beep);
  EXPECT_TRUE(t.escape_allowed);
  EXPECT_TRUE(t.insert_mode);
  EXPECT_FALSE(t.leave_hook);
  EXPECT_FALSE(t.enter_hook);
  EXPECT_FALSE(t.fields_created);
  EXPECT_FALSE(t.displayed);
  // The rules for new fields are the engine's, not the table's: they stay.
  EXPECT_TRUE(f.engine.Default_Rules.auto_advance);
  f.engine.Create_Fields(2);  // a new form on the same table
  EXPECT_EQ(f.engine.Current_Table()->field_count, 2);
  f.engine.Dispose_fields();
  // This removes the tables themselves, so no table is current until the next Create_Fields makes
  // table 1 anew.
  f.engine.Dispose_Tables();
  EXPECT_EQ(f.engine.Current_Table(), nullptr);
  f.engine.Create_Fields(1);  // starts afresh
  EXPECT_EQ(f.engine.Table_Count(), 1);
}

TEST(FormDefinition, CreateTablesWithABadCountMakesNone) {
  FormFixture f;
  f.engine.Create_Tables(0);
  EXPECT_EQ(f.engine.Table_Count(), 0);
  f.engine.Create_Tables(2);
  f.engine.Create_Fields(3);
  // A count of 11 is refused before anything is touched, so table 1 still has its three fields.
  f.engine.Create_Tables(11);  // leaves the tables as they were
  ASSERT_EQ(f.engine.Table_Count(), 2);
  EXPECT_EQ(f.engine.Current_Table()->field_count, 3);
}

TEST(FormDefinition, ActivateTableSwitchesTheTableFieldOperationsUse) {
  FormFixture f;
  f.engine.Create_Tables(2);
  // Create_Tables leaves table 1 active, so these fields go there and table 2 stays empty until it
  // is activated.
  f.engine.Create_Fields(1);
  f.engine.Activate_Table(2);
  EXPECT_FALSE(f.engine.Current_Table()->fields_created);
  f.engine.Create_Fields(5);
  EXPECT_EQ(f.engine.Current_Table()->field_count, 5);
  f.engine.Activate_Table(1);
  EXPECT_EQ(f.engine.Current_Table()->field_count, 1);
}

TEST(FormDefinition, TextLongerThanItsPictureIsKeptWhole) {
  FormFixture f;
  f.engine.Create_Fields(1);
  f.engine.Add_Field(1, 0, 0, 0, 0, 78, 3);
  std::string text(100, 'x');
  text.replace(0, 5, "hello");
  f.engine.Define_Text(1, &text, "*****");
  // The edit text is cut at kMaxTextLength and the display at the five positions of the picture,
  // but neither cut reaches the variable.
  EXPECT_EQ(f.engine.Format_Field(1).size(), kMaxTextLength);
  EXPECT_EQ(f.engine.Display_Text(1), "hello");
  f.engine.Store_Field(1);  // unchanged text: the variable keeps all 100 characters
  EXPECT_EQ(text.size(), 100u);
}

}  // namespace
}  // namespace forms
