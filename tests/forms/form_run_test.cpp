// Running forms of several fields: navigation, hooks, colours, the cursor,
// field messages and the keys every field must accept or refuse.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "forms/date_format.h"
#include "tests/forms/form_fixture.h"
#include "tests/support/screen_text.h"

namespace forms {
namespace {

using testing::AltD;
using testing::Enter;
using testing::Esc;
using testing::F10;
using testing::FormFixture;
using testing::K;
using testing::Left;
using testing::Tab;

// Three text fields on rows 3, 4 and 5 at column 10, linked in a ring,
// holding `initial` when the form is defined.
struct ThreeFields : FormFixture {
  // The engine keeps the addresses of the strings in `texts`. They get their values before the
  // fields are defined, since the definition builds the edit texts from them, and an object must
  // stay where it is while its form is in use.
  explicit ThreeFields(int flags = kMayBeEmpty, std::array<std::string, 3> initial = {})
      : texts(std::move(initial)) {
    engine.Create_Tables(1);
    engine.Create_Fields(3);
    for (int id = 1; id <= 3; ++id) {
      // The ring closes at both ends: field 1 has 3 before it and 2 after it, and field 3 has 2
      // before it and 1 after it. No neighbour is 0, so no move ends the form.
      const int previous = id == 1 ? 3 : id - 1;
      const int next = id == 3 ? 1 : id + 1;
      engine.Add_Field(id, previous, next, previous, next, 10, 2 + id);
      engine.Define_Text(id, &texts[static_cast<std::size_t>(id - 1)], "*****");
      engine.Set_Rules(id, flags, CharSet::NoRestriction(), CharSet::NoRestriction());
    }
  }
  std::array<std::string, 3> texts;
};

TEST(FormRun, EnterOnTheLastFieldWrapsToField1) {
  ThreeFields f;
  // The third Enter leads from field 3 back to field 1, where the cursor stands behind the "a", so
  // "d" makes "ad".
  f.Type("a" + Enter + "b" + Enter + "c" + Enter + "d" + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.texts[0], "ad");
  EXPECT_EQ(f.texts[1], "b");
  EXPECT_EQ(f.texts[2], "c");
}

TEST(FormRun, EveryNeighbourKeyMovesAndStoresOnLeaving) {
  ThreeFields f;
  // Field 1 takes "1", field 2 "2", and Shift-Tab leads back so that "3" makes "13". Down, Up,
  // Ctrl-Right, Ctrl-Left and the mouse then go 2, 1, 2, 1, 2. The "4" typed last makes "24" on
  // the screen, which Esc drops.
  f.Type("1" + Tab + "2" + K(ui::kShiftTab) + "3" + K(ui::kDown) + K(ui::kUp) + K(ui::kCtrlRight) +
         K(ui::kCtrlLeft) + K(ui::kMouseDown) + "4" + Esc);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.texts[0], "13");
  EXPECT_EQ(f.texts[1], "2");  // the current field is not stored on Esc
  EXPECT_EQ(f.engine.LastFormKey(), ui::kEsc);
  EXPECT_EQ(f.engine.Current_Table()->current_field, 2);
}

TEST(FormRun, NeighbourZeroEndsTheForm) {
  FormFixture f;
  std::string a, b;
  f.engine.Create_Fields(2);
  f.engine.Add_Field(1, 0, 7, 0, 2, 10, 3);  // down neighbour 7 is above the count
  f.engine.Define_Text(1, &a, "***");
  f.engine.Set_Rules(1, kMayBeEmpty, CharSet::NoRestriction(), CharSet::NoRestriction());
  // Enter follows the down neighbour and not the right one: down is 0 here, so the form ends
  // although field 2 lies to the right. The value is still stored on the way out.
  f.Type("x" + Enter);
  f.engine.Run_Form(1);
  EXPECT_EQ(a, "x");
  EXPECT_EQ(f.engine.LastFormKey(), ui::kEnter);
}

TEST(FormRun, ColoursCursorAndStartField) {
  ThreeFields f(kMayBeEmpty, {"", "ab", ""});
  f.engine.Set_Form_Colours(15, 4, 14, 1, 15, 4);
  f.Type("x");
  ui::Screen seen;
  // The hook runs before a key takes effect and overwrites `seen` each time, so what remains is
  // the screen as F10 found it. After the run the field would no longer be the one being edited.
  f.engine.Set_Form_Key_Hook([&](ui::Key&, int&, int&) { seen = f.screen(); });
  f.Type(F10);
  f.engine.Run_Form(2);
  // At F10 field 2 was being edited: it in the active colours, the others
  // inactive, the cursor after its text.
  EXPECT_EQ(seen.At(10, 4).fg, 15);
  EXPECT_EQ(seen.At(10, 4).bg, 4);
  EXPECT_EQ(seen.At(14, 4).bg, 4);
  EXPECT_EQ(seen.At(10, 3).fg, 14);
  EXPECT_EQ(seen.At(10, 3).bg, 1);
  EXPECT_EQ(seen.At(15, 3).bg, 0);  // nothing drawn beyond the picture
  // Editing starts behind "ab"; "x" makes three characters from column 10 on, which puts the
  // cursor at 13.
  EXPECT_EQ(seen.cursor().x, 13);
  EXPECT_EQ(seen.cursor().y, 4);
  EXPECT_TRUE(seen.cursor().visible);
  EXPECT_EQ(f.texts[1], "abx");
}

TEST(FormRun, StartFieldOutOfRangeStartsAtField1) {
  ThreeFields f;
  f.Type("q" + F10);
  // There is no field 9 among the three, so the form starts at field 1.
  f.engine.Run_Form(9);
  EXPECT_EQ(f.texts[0], "q");
}

TEST(FormRun, FullLeftJustifiedFieldInsertBeepsOverwriteReplaces) {
  ThreeFields f(kMayBeEmpty, {"abcde", "", ""});
  // In the full field, inserting "x" beeps and changes nothing. After Ins, "y" replaces the last
  // character, giving "abcdy", and Home and "z" replace the first, giving "zbcdy".
  f.Type("x" + K(ui::kIns) + "y" + K(ui::kHome) + "z" + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.texts[0], "zbcdy");
  EXPECT_EQ(f.Beeps(), 1);
  EXPECT_FALSE(f.engine.Current_Table()->insert_mode);
  // The block shape marks overwriting.
  EXPECT_EQ(f.screen().cursor().shape, ui::CursorShape::kBlock);
}

TEST(FormRun, RightJustifiedFourPositions) {
  FormFixture f;
  std::int16_t n = 0;
  f.engine.Create_Fields(1);
  f.engine.Add_Field(1, 1, 1, 1, 1, 10, 3);
  f.engine.Define_Integer(1, &n, "####", 0, 0);
  f.engine.Set_Rules(1, kMayBeEmpty | kBlankWhenZero | kRightJustify, CharSet::NoRestriction(),
                     CharSet::NoRestriction());
  std::vector<std::pair<std::string, int>> seen;  // display and cursor column at each key
  // The hook sees the screen before its key is handled, so each entry shows the result of the keys
  // before it; ten keys give ten entries.
  f.engine.Set_Form_Key_Hook(
      [&](ui::Key&, int&, int&) { seen.emplace_back(f.Text(10, 3, 4), f.screen().cursor().x); });
  // Three digits and a fourth free position let Left go to the place before the 1, where "9" is
  // inserted as 9123. The field is then full, and the last Left finds no free position to move to.
  f.Type("123" + Left + Left + Left + Left + "9" + Left + F10);
  f.engine.Run_Form(1);
  const std::vector<std::pair<std::string, int>> expected = {
      {"    ", 13}, {"   1", 13}, {"  12", 13}, {" 123", 13},  // growing from the right edge
      {" 123", 12}, {" 123", 11}, {" 123", 10},                // p 2, 1, then 0 before the 1
      {" 123", 10},                                            // no further
      {"9123", 10},                                            // full: Left stops at p 1
      {"9123", 10}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(n, 9123);
}

TEST(FormRun, AllowedSetBeepsButAlwaysAllowedKeysPass) {
  FormFixture f;
  // Two refusals, "a" and Home, make the two beeps. Backspace removes the "2", Left and Right go
  // round the "1", and "3" makes "13". The two Ins keys cancel out, and Tab passes as well
  // although the set holds digits alone.
  std::string digits, other;
  f.engine.Create_Fields(2);
  f.engine.Add_Field(1, 2, 2, 2, 2, 10, 3);
  f.engine.Add_Field(2, 1, 1, 1, 1, 10, 4);
  f.engine.Define_Text(1, &digits, "*****");
  f.engine.Define_Text(2, &other, "*****");
  f.engine.Set_Rules(1, kMayBeEmpty, CharSet("0123456789"), CharSet::NoRestriction());
  f.engine.Set_Rules(2, kMayBeEmpty, CharSet::NoRestriction(), CharSet::NoRestriction());
  // "a" and Home are refused with a beep; Backspace, Left, Right, Del, Ins,
  // Alt-D pass; key 0 is refused silently.
  f.Type("1a2" + K(ui::kHome) + K(ui::kBackspace) + Left + K(ui::kRight) + "3" + K(ui::kIns) +
         K(ui::kIns) + K(0) + Tab + "x" + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(digits, "13");
  EXPECT_EQ(other, "x");
  EXPECT_EQ(f.Beeps(), 2);
}

TEST(FormRun, UnknownKeysBeepAndBeepsCanBeTurnedOff) {
  ThreeFields f;
  // None of the three codes means anything to a form, so each gives one beep and leaves the form
  // running.
  f.Type(K(ui::kF1) + K(ui::kPgUp) + K(200 + 9) + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.Beeps(), 3);
  // A second fixture starts with an empty list of sounds, so the beeps of the first form are not
  // counted again.
  ThreeFields quiet;
  quiet.engine.Set_Beep(false);
  quiet.Type(K(ui::kF1) + F10);
  quiet.engine.Run_Form(1);
  EXPECT_EQ(quiet.Beeps(), 0);
}

TEST(FormRun, EscapeEndsOnlyWhenAllowed) {
  ThreeFields f;
  f.engine.Allow_Escape(false);
  // With Escape off, Esc and the right mouse button are both refused with a beep, and the form
  // goes on until F10 stores the "a".
  f.Type("a" + Esc + K(ui::kMouseRightButton) + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.Beeps(), 2);
  EXPECT_EQ(f.texts[0], "a");
  ThreeFields mouse;
  // Where Escape is allowed the right button acts like it: the form ends and the "a" is not
  // stored.
  mouse.Type("a" + K(ui::kMouseRightButton));
  mouse.engine.Run_Form(1);
  EXPECT_EQ(mouse.engine.LastFormKey(), ui::kMouseRightButton);
  EXPECT_EQ(mouse.texts[0], "");
}

TEST(FormRun, EscOnAnInvalidValueEndsWithoutAMessage) {
  FormFixture f;
  std::uint8_t b = 3;
  f.engine.Create_Fields(1);
  f.engine.Add_Field(1, 1, 1, 1, 1, 10, 3);
  f.engine.Define_Byte(1, &b, "##", 0, 30);
  const std::string before = f.screen().RowText(25);
  // The text is no number, but Esc gives up the entry without checking it, so there is neither a
  // message nor a change to the variable.
  f.Type("--" + Esc);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.FirstMessage(before), "");
  EXPECT_EQ(b, 3);
  EXPECT_EQ(f.engine.LastFormKey(), ui::kEsc);
}

TEST(FormRun, InvalidValueKeepsTheFieldCurrent) {
  FormFixture f;
  std::uint8_t b = 3;
  std::string t;
  f.engine.Create_Fields(2);
  f.engine.Add_Field(1, 2, 2, 2, 2, 10, 3);
  f.engine.Add_Field(2, 1, 1, 1, 1, 10, 4);
  f.engine.Define_Byte(1, &b, "##", 0, 30);
  f.engine.Define_Text(2, &t, "***");
  f.engine.Set_Rules(2, kMayBeEmpty, CharSet::NoRestriction(), CharSet::NoRestriction());
  f.engine.Set_Form_Colours(15, 1, 1, 7, 14, 4);
  ui::Cell message_cell;
  // The message row is restored before Run_Form returns, so its colours have to be caught while a
  // key is being read. Background 4 belongs to the message colours set above and tells the message
  // from the ordinary row.
  f.interface.SetKeyHook([&](ui::Key&) {
    if (f.screen().At(1, 25).bg == 4) message_cell = f.screen().At(1, 25);
  });
  f.Type("1" + Tab + "x" + Esc);  // 31: Tab shows the message, "x" dismisses it
  f.engine.Run_Form(1);
  EXPECT_EQ(message_cell.fg, 14);
  EXPECT_EQ(message_cell.bg, 4);
  EXPECT_EQ(b, 3);   // never stored: it stayed out of range
  EXPECT_EQ(t, "");  // field 2 was never reached
  EXPECT_EQ(f.engine.Current_Table()->fields[1].edit_text, "31");
}

TEST(FormRun, AutoAdvanceWhenFullInInsertMode) {
  ThreeFields f;
  f.engine.Set_Rules(1, kMayBeEmpty | kAutoAdvance, CharSet::NoRestriction(),
                     CharSet::NoRestriction());
  // The fifth letter fills field 1 and moves on at once, so "f" lands in field 2 instead of
  // beeping at a full field.
  f.Type("abcdefg" + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.texts[0], "abcde");
  EXPECT_EQ(f.texts[1], "fg");
}

TEST(FormRun, EraseOnFirstKeyAfterEnteringButNotAfterARightArrow) {
  ThreeFields f(kMayBeEmpty | kEraseOnFirstKey, {"abc", "def", "ghi"});
  // In field 1 "x" comes first and erases "abc". In field 2 Home and Right come first and cancel
  // the erasing, so "y" goes in behind the "d". End does the same in field 3, where "z" is added
  // to "ghi".
  f.Type("x" + Tab + K(ui::kHome) + K(ui::kRight) + "y" + Tab + K(ui::kEnd) + "z" + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.texts[0], "x");
  EXPECT_EQ(f.texts[1], "dyef");
  EXPECT_EQ(f.texts[2], "ghiz");
}

TEST(FormRun, AltDClearsTheField) {
  ThreeFields f(kMayBeEmpty, {"abc", "", ""});
  // Alt-D empties the text and leaves the cursor in the field, so "q" becomes the whole value.
  f.Type(AltD + "q" + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.texts[0], "q");
}

TEST(FormRun, AltEWithYesEmptiesWhatMayBeEmptyAndKeepsTheRest) {
  FormFixture f;
  std::string name = "Aldo", note = "old";
  std::uint8_t level = 4;
  f.engine.Create_Fields(3);
  f.engine.Add_Field(1, 3, 2, 3, 2, 10, 3);
  f.engine.Add_Field(2, 1, 3, 1, 3, 10, 4);
  f.engine.Add_Field(3, 2, 1, 2, 1, 10, 5);
  f.engine.Define_Text(1, &name, "*****");  // may not be left empty
  f.engine.Define_Text(2, &note, "*****");
  f.engine.Define_Byte(3, &level, "###", 0, 0);
  // Passing kMayBeEmpty alone switches the other flags off. For field 3 that includes blank when
  // zero, so its erased value shows as "0".
  f.engine.Set_Rules(2, kMayBeEmpty, CharSet::NoRestriction(), CharSet::NoRestriction());
  f.engine.Set_Rules(3, kMayBeEmpty, CharSet::NoRestriction(), CharSet::NoRestriction());
  const std::string before = f.screen().RowText(25);
  std::vector<int> current_at_key;
  // The answers "n" and "y" are read by the question itself and never reach this hook, so eight
  // keys give six entries.
  f.engine.Set_Form_Key_Hook([&](ui::Key&, int& field, int&) { current_at_key.push_back(field); });
  // "n" leaves everything as it was, with field 3 and its "5" still being edited. "y" empties
  // fields 2 and 3, keeps field 1, which may not be empty, and returns to field 1, so F10 finds
  // nothing to refuse.
  f.Type(Tab + Tab + "5" + K(ui::AltKey('E')) + "n" + K(ui::AltKey('E')) + "y" + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.FirstMessage(before), "Erase all entries!  Are you sure? (Y/N)");
  EXPECT_EQ(name, "Aldo");
  EXPECT_EQ(note, "");
  EXPECT_EQ(level, 0);
  EXPECT_EQ(f.Text(10, 3, 5), "Aldo ");
  EXPECT_EQ(f.Text(10, 4, 5), "     ");
  EXPECT_EQ(f.Text(10, 5, 3), "0  ");  // stored 0, not blank when zero
  // After "n" field 3 was still current with its typing; after "y" field 1.
  EXPECT_EQ(current_at_key, (std::vector<int>{1, 2, 3, 3, 3, 1}));
  EXPECT_EQ(f.screen().RowText(25), before);
}

TEST(FormRun, InsCallsTheCursorHookWithTheNewMode) {
  ThreeFields f;
  std::vector<bool> modes;
  f.engine.Set_Cursor_Hook([&](bool insert) { modes.push_back(insert); });
  f.Type(K(ui::kIns) + K(ui::kIns) + F10);
  f.engine.Run_Form(1);
  // The first call comes before any Ins and reports the mode in which the form starts; the two
  // others follow the two Ins keys.
  EXPECT_EQ(modes, (std::vector<bool>{true, false, true}));
}

TEST(FormRun, FieldMessageShownWhileEditedAndScreenRestored) {
  ThreeFields f;
  // A row of dots makes visible both how far the message reaches and whether the cells under it
  // come back.
  f.screen().PutText(1, 20, ui::kYellow, ui::kGreen, std::string(80, '.'));
  const std::string row = f.screen().RowText(20);
  // Column 0 asks for the text to be centred in the row.
  f.engine.Add_Message(2, 0, 20, "Type a note");
  std::vector<std::string> rows;
  f.engine.Set_Form_Key_Hook([&](ui::Key&, int&, int&) { rows.push_back(f.screen().RowText(20)); });
  f.Type(Tab + Tab + F10);
  f.engine.Run_Form(1);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], row);
  // Index 33 is column 34. The dot after the text shows that the message covers its own 11 columns
  // and leaves the rest of the row alone.
  EXPECT_EQ(rows[1].substr(33, 12), "Type a note.");  // (80 - 11) div 2 = column 34
  // Read after the run, when the message is gone: this is the yellow of the dots, so colours are
  // restored along with characters.
  EXPECT_EQ(f.screen().At(34, 20).fg, 14);
  EXPECT_EQ(rows[2], row);
  EXPECT_EQ(f.screen().RowText(20), row);
}

TEST(FormRun, LeaveHookRedirectsAndEndsTheForm) {
  ThreeFields f;
  std::vector<int> left;
  // `field` comes in as the field being left, and a changed value names the field to go to. The
  // variable is stored before the call, so on leaving field 3 the hook already finds "stop" there
  // and ends the form with 0.
  f.engine.Set_Leave_Hook([&](int& field, int&) {
    left.push_back(field);
    if (field == 1) field = 3;            // skip field 2
    if (f.texts[2] == "stop") field = 0;  // ends the form
  });
  f.Type("a" + Tab + "stop" + Tab);
  f.engine.Run_Form(1);
  EXPECT_EQ(left, (std::vector<int>{1, 3}));
  EXPECT_EQ(f.texts[2], "stop");
  EXPECT_EQ(f.engine.LastFormKey(), ui::kTab);
}

TEST(FormRun, EnterHookRedirectsUntilTheNumberStays) {
  ThreeFields f;
  std::vector<int> entered;
  // A redirected field is entered through the hook again: Tab offers 2, the hook turns it into 3
  // and is called once more with 3, which it leaves alone. A hook that kept changing the number
  // would never settle.
  f.engine.Set_Enter_Hook([&](int& field, int&) {
    entered.push_back(field);
    if (field == 2) field = 3;
  });
  f.Type(Tab + "c" + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(entered, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(f.texts[2], "c");
}

TEST(FormRun, EnterHookRefreshShowsAVariableItChanged) {
  ThreeFields f;
  // A change to the variable does not reach the edit text by itself. The refresh rebuilds it, so
  // "s" is added to "Elf" and not to the empty text the field had before.
  f.engine.Set_Enter_Hook([&](int& field, int& refresh) {
    if (field == 2) {
      f.texts[1] = "Elf";
      refresh = kRefreshField;
    }
  });
  f.Type(Tab + "s" + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.texts[1], "Elfs");
}

TEST(FormRun, KeyHookChangesTheKeyMovesAndEndsWith99) {
  ThreeFields f;
  // A changed key acts in place of the one pressed, so "!" types "x". A changed field moves there,
  // so "q" goes into field 3. F3 replaces the variables, and the refresh code has all fields
  // redrawn from them before the form ends.
  f.engine.Set_Form_Key_Hook([&](ui::Key& key, int& field, int& refresh) {
    if (key == '!') key = 'x';
    if (key == ui::kF2) field = 3;
    if (key == ui::kF3) {
      f.texts = {"r1", "r2", "r3"};
      refresh = kRefreshAndEnd;
    }
  });
  f.Type("!" + K(ui::kF2) + "q" + K(ui::kF3));
  f.engine.Run_Form(1);
  EXPECT_EQ(f.Text(10, 3, 5), "r1   ");  // every field rebuilt from its variable
  EXPECT_EQ(f.Text(10, 5, 5), "r3   ");
  EXPECT_EQ(f.engine.LastFormKey(), ui::kF3);
}

TEST(FormRun, F10OnAnOutOfRangeValueDoesNotEnd) {
  FormFixture f;
  std::uint8_t b = 0;
  f.engine.Create_Fields(1);
  f.engine.Add_Field(1, 1, 1, 1, 1, 10, 3);
  f.engine.Define_Byte(1, &b, "##", 0, 30);
  f.engine.Set_Rules(1, kMayBeEmpty | kBlankWhenZero | kRightJustify | kEraseOnFirstKey,
                     CharSet::NoRestriction(), CharSet::NoRestriction());
  // "31" exceeds 30, so F10 shows the message and "k" dismisses it without being typed. Del takes
  // away the 1, and the second F10 stores the 3 that is left.
  f.Type("31" + F10 + "k" + K(ui::kDel) + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(b, 3);
  EXPECT_TRUE(f.console.ScriptDone());
}

TEST(FormRun, SecondRunKeepsTheTextsOfTheFirst) {
  ThreeFields f;
  // Esc leaves the variable empty but the edit text "ab" stays with the field, so the next run
  // continues behind it and F10 stores "abc".
  f.Type("ab" + Esc);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.texts[0], "");
  f.Type("c" + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.texts[0], "abc");
}

// Moving through a field whose text was not changed must not change a value
// that the text shows only in part: a real beyond the picture's decimals, a
// date outside the century a two-digit year stands for, a text beyond 80.
TEST(FormRun, PassingThroughLeavesValuesTheTextCannotHold) {
  FormFixture f;
  double real = 12.3456;
  // Shown with two digits the year is 20, which would read back as 2020, a different day.
  std::uint16_t date = *ParseDateDigits(2, "01011920");
  const std::uint16_t date_before = date;
  std::string text(100, 'x');
  f.engine.Create_Fields(3);
  f.engine.Add_Field(1, 0, 2, 0, 2, 10, 3);
  f.engine.Add_Field(2, 0, 3, 0, 3, 10, 4);
  f.engine.Add_Field(3, 0, 1, 0, 1, 10, 5);
  f.engine.Define_Real(1, &real, "###.##", 0, 0);
  f.engine.Define_Date(2, &date, 1, 0, 0);
  f.engine.Define_Text(3, &text, "*****");
  // Three Tabs leave each field once and return to field 1. Writing the texts back on the way
  // would turn 12.3456 into 12.35, move the date by a century and cut the text.
  f.Type(Tab + Tab + Tab + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.Text(10, 3, 6), " 12.35");
  EXPECT_EQ(f.Text(10, 4, 8), "01/01/20");
  EXPECT_EQ(real, 12.3456);
  EXPECT_EQ(date, date_before);
  EXPECT_EQ(text.size(), 100u);
}

// Stored without validation, a number beyond its type is held at the limit
// nearest to it rather than wrapped round.
TEST(FormRun, StoreFieldHoldsNumbersAtTheirTypesLimits) {
  FormFixture f;
  std::uint8_t byte = 1;
  std::int16_t integer = 1;
  f.engine.Create_Fields(2);
  f.engine.Add_Field(1, 0, 2, 0, 2, 10, 3);
  f.engine.Add_Field(2, 0, 1, 0, 1, 10, 4);
  f.engine.Define_Byte(1, &byte, "###", 0, 0);
  f.engine.Define_Integer(2, &integer, "######", 0, 0);
  // Esc ends the form without validation, so the edit text still holds 300 when Store_Field is
  // called for it afterwards.
  f.Type(AltD + "300" + Esc);
  f.engine.Run_Form(1);
  f.Type(AltD + "-40000" + Esc);
  f.engine.Run_Form(2);
  f.engine.Store_Field(1);
  f.engine.Store_Field(2);
  // Wrapped round, 300 would have become 300 - 256 = 44.
  EXPECT_EQ(byte, 255);
  // Wrapped round, -40000 would have become -40000 + 65536 = 25536.
  EXPECT_EQ(integer, -32768);
}

TEST(FormRun, PadCharacterFillsEmptyPositions) {
  ThreeFields f;
  f.engine.Set_Pad_Character('_');
  f.Type("ab" + F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.Text(10, 3, 5), "ab___");
  // Field 2 was never entered, yet its empty positions carry the pad character too.
  EXPECT_EQ(f.Text(10, 4, 5), "_____");
}

TEST(FormRun, LettersTypedBeyondAsciiGoInAsTheirBytesAndNeverActAsKeys) {
  FormFixture f;
  std::string name;
  f.engine.Create_Fields(1);
  f.engine.Add_Field(1, 1, 1, 1, 1, 10, 3);
  // "!" upper-cases the first position, but byte 130 comes out unchanged there. The picture has
  // ten positions, more than the text needs, so the one beep cannot come from a full field.
  f.engine.Define_Text(1, &name, "!*********");
  f.engine.Set_Rules(1, kMayBeEmpty, CharSet::NoRestriction(), CharSet::NoRestriction());
  // é is byte 130 (the mouse-left code), æ 145 (Alt-E), á 160 (Alt-D): each
  // is typed, none moves or erases. The euro sign is refused with a beep.
  f.console.TypeText("\u00e9t\u00e6 \u00e1\u20ac!");
  f.Type(F10);
  f.engine.Run_Form(1);
  EXPECT_EQ(name, "\x82t\x91 \xA0!");
  EXPECT_EQ(f.Beeps(), 1);
  EXPECT_EQ(ui::testing::TextAt(f.screen(), 10, 3, 6), "\x82t\x91 \xA0!");
}

}  // namespace
}  // namespace forms
