/*
 * Scripted keys are fed to the pad-line and name-field editors, and the tests check the stored
 * text, the way the editor ended, the cursor and the painted cells. The keys have to be queued on
 * the fixture's console before the editor is called, because the call reads them until one of them
 * ends the editing. The editing keys common to both are run as a table through the pad line, and a
 * second table covers what only the name field does. The remaining tests cover wrapping at the
 * right edge, cursor shapes, field placement and hooks. Columns are 1-based throughout, while
 * offsets into RowText are 0-based.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/interface_fixture.h"
#include "tests/support/key_script.h"
#include "tools/name_field.h"
#include "tools/pad_line.h"

namespace tools {
namespace {

using ui::testing::InterfaceFixture;
using ui::testing::K;

// Column 10, row 5, 60 wide, so the field covers columns 10 to 69. The first colour pair is for
// editing, the second is painted when the editor ends.
constexpr LineField kPadField{10, 5, 60, ui::kBlue, ui::kLightGrey, ui::kWhite, ui::kBlack};

struct PadRun {
  std::string text;
  PadLineEnd end;
  int cursor_column;  // within the field, 1-based
};

// The text comes in by value and EditPadLine changes this local copy, so the caller's string stays
// as it was and the result travels back in PadRun. The cursor is read after the editor has
// returned: screen column 14 in a field at column 10 gives 14 - 10 + 1 = 5.
PadRun RunPadLine(InterfaceFixture& f, std::string text, const std::string& keys,
                  LineField field = kPadField) {
  f.console.Type(keys);
  PadLineEnd end = EditPadLine(f.interface, field, text);
  return {text, end, f.screen().cursor().x - field.x + 1};
}

struct KeyCase {
  const char* name;
  std::string start;
  std::string keys;  // ends with the key that ends the editor
  std::string expected;
  int expected_column;
};

class CommonKeys : public ::testing::TestWithParam<KeyCase> {};

// The shared editing keys, run through the pad line (which starts at the end
// of the text and ends on Enter without touching the line).
TEST_P(CommonKeys, EditTheLine) {
  const KeyCase& c = GetParam();
  InterfaceFixture f;
  // Enter is appended here, so the table rows hold just the editing keys. Enter leaves the line
  // and the cursor alone, which is why the column can still be checked afterwards.
  const PadRun run = RunPadLine(f, c.start, c.keys + K(ui::kEnter));
  EXPECT_EQ(run.text, c.expected);
  EXPECT_EQ(run.cursor_column, c.expected_column);
  EXPECT_EQ(run.end.exit, PadExit::kNextLine);
  EXPECT_TRUE(run.end.carry_word.empty());
}

// Each key is a std::string, so the cases can join keys and literals with +, which two plain
// literals would not allow.
const std::string kHome = K(ui::kHome), kEnd = K(ui::kEnd), kLeft = K(ui::kLeft),
                  kRight = K(ui::kRight), kCtrlLeft = K(ui::kCtrlLeft),
                  kCtrlRight = K(ui::kCtrlRight), kBs = K(ui::kBackspace), kDel = K(ui::kDel),
                  kCtrlBs = K(ui::kCtrlBackspace), kCtrlW = K(ui::CtrlKey('W')), kIns = K(ui::kIns);

// The cursor starts one past the text: "ab" starts in column 3, and typing "cd" leaves it in
// column 5. Words in "one two  three" begin in columns 1, 5 and 10, so Ctrl-Left from column 15
// goes to 10, then 5. Ctrl-Backspace deletes from the cursor to the next word start: in "one
// two" from column 4 it takes the three blanks and gives "onetwo". With no next word it deletes to
// the end of the line.
INSTANTIATE_TEST_SUITE_P(
    LineEditor, CommonKeys,
    ::testing::Values(
        KeyCase{"TypingAppendsAtTheEnd", "ab", "cd", "abcd", 5},
        KeyCase{"OverwriteReplacesUnderCursor", "abcd", kHome + "XY", "XYcd", 3},
        KeyCase{"InsertPushesRight", "abcd", kHome + kIns + "XY", "XYabcd", 3},
        KeyCase{"BackspaceAtColumnOneDoesNothing", "abc", kHome + kBs, "abc", 1},
        KeyCase{"BackspaceDeletesLeft", "abc", kLeft + kBs, "ac", 2},
        KeyCase{"DelDeletesUnderCursor", "abc", kHome + kDel, "bc", 1},
        KeyCase{"DelBeyondTheEndDoesNothing", "abc", kDel, "abc", 4},
        KeyCase{"CtrlBackspaceToNextWord", "one two three", kHome + kCtrlBs, "two three", 1},
        KeyCase{"CtrlBackspaceInsideAWord", "one two", kHome + kRight + kCtrlBs, "otwo", 2},
        KeyCase{"CtrlBackspaceOnBlanks", "one   two", kHome + kRight + kRight + kRight + kCtrlBs,
                "onetwo", 4},
        KeyCase{"CtrlBackspaceInLastWordToEnd", "one two", kHome + kCtrlRight + kCtrlBs, "one ", 5},
        KeyCase{"CtrlWDeletesToEnd", "one two", kHome + kRight + kCtrlW, "o", 2},
        KeyCase{"HomeThenEnd", "abc", kHome + kEnd, "abc", 4},
        KeyCase{"RightStopsOnePastTheEnd", "ab", kHome + kRight + kRight + kRight + kRight, "ab",
                3},
        KeyCase{"LeftStopsAtColumnOne", "ab", kLeft + kLeft + kLeft + kLeft, "ab", 1},
        KeyCase{"CtrlLeftWalksWordStarts", "one two  three", kCtrlLeft, "one two  three", 10},
        KeyCase{"CtrlLeftTwice", "one two  three", kCtrlLeft + kCtrlLeft, "one two  three", 5},
        KeyCase{"CtrlLeftStopsAtFirstWord", "  one", kCtrlLeft + kCtrlLeft, "  one", 3},
        KeyCase{"CtrlRightToNextWord", "one two", kHome + kCtrlRight, "one two", 5},
        KeyCase{"CtrlRightInLastWordDoesNothing", "one two", kHome + kCtrlRight + kCtrlRight,
                "one two", 5},
        KeyCase{"AltUUpperCasesTheLine", "Mixed case 1!", K(ui::AltKey('U')), "MIXED CASE 1!", 14},
        KeyCase{"AltLLowerCasesTheLine", "Mixed CASE 1!", K(ui::AltKey('L')), "mixed case 1!", 14},
        KeyCase{"OtherKeysIgnored", "abc", K(ui::kF2) + K(ui::CtrlKey('Q')) + K(200 + 50), "abc",
                4}),
    [](const auto& test) { return std::string(test.param.name); });

// Five characters fill a field of width 5, so an inserted key would need a sixth column. The key
// is dropped and no character is pushed off the end.
TEST(LineEditor, InsertModeOnAFullLineRefusesKeysInBothVariants) {
  InterfaceFixture f;
  const LineField narrow{10, 5, 5, 1, 7, 1, 7};
  PadRun run = RunPadLine(f, "abcde", kIns + kHome + "XY" + K(ui::kEnter), narrow);
  EXPECT_EQ(run.text, "abcde");

  std::string name = "ABCDE";
  // No Home is needed here, because the name field starts on column one; Ins is, because it starts
  // in overwrite mode.
  f.console.Type(kIns + "xy" + K(ui::kEnter));
  EXPECT_EQ(EditNameField(f.interface, narrow, name), FieldExit::kAccepted);
  EXPECT_EQ(name, "ABCDE");
}

// The name field's letters are capitals, whatever it is asked.
TEST(LineEditor, NameFieldKeepsItsCapitalsOnAltL) {
  InterfaceFixture f;
  std::string name = "ABC.PAD";
  f.console.Type(K(ui::AltKey('L')) + K(ui::kEnter));
  EXPECT_EQ(EditNameField(f.interface, {10, 5, 12, 1, 7, 1, 7}, name), FieldExit::kAccepted);
  EXPECT_EQ(name, "ABC.PAD");
}

// The editor is driven directly, without a key script, so the cursor can be looked at between two
// presses of Ins. A complete run would only show the shape left at the end.
TEST(LineEditor, InsertShowsABlockCursorAndOverwriteTheNormalOne) {
  InterfaceFixture f;
  LineEditor editor(f.interface, kPadField, "abc", false);
  Typed typed;
  editor.ApplyCommonKey(ui::kIns, typed);
  EXPECT_EQ(f.screen().cursor().shape, ui::CursorShape::kBlock);
  EXPECT_TRUE(f.screen().cursor().visible);
  editor.ApplyCommonKey(ui::kIns, typed);
  EXPECT_EQ(f.screen().cursor().shape, ui::CursorShape::kNormal);

  // The pad line leaves the normal cursor even when it ends in insert mode.
  std::string text = "abc";
  f.console.Type(kIns + K(ui::kEnter));
  EditPadLine(f.interface, kPadField, text);
  EXPECT_EQ(f.screen().cursor().shape, ui::CursorShape::kNormal);
  EXPECT_TRUE(f.screen().cursor().visible);
}

// A field at column 75 with width 10 would end in column 84, so it is moved left to 80 - 10 + 1 =
// 71. Offset 70 in the row text is that column 71, and "hi!" is followed by seven blanks to fill
// the width.
TEST(LineEditor, DrawsPaddedLineAndMovesAFieldThatWouldPassColumn80) {
  InterfaceFixture f;
  std::string text = "hi";
  const LineField field{75, 3, 10, ui::kWhite, ui::kRed, ui::kYellow, ui::kBlue};
  f.console.Type("!" + K(ui::kEnter));
  EditPadLine(f.interface, field, text);
  EXPECT_EQ(f.screen().RowText(3).substr(70), "hi!       ");
  EXPECT_EQ(f.screen().At(71, 3).fg, ui::kYellow);  // done colours
  EXPECT_EQ(f.screen().At(80, 3).bg, ui::kBlue);
  EXPECT_EQ(f.screen().At(69, 3).ch, ' ');
  EXPECT_EQ(f.screen().At(69, 3).bg, ui::kBlack);  // untouched
}

// Esc stores the edited line just as the other ending keys do, unlike in the name field, where it
// leaves the caller's text alone. What the key means is left to the caller through the exit value.
TEST(PadLine, KeepsLowerCaseAndEndsOnEveryCommandKey) {
  const std::pair<ui::Key, PadExit> kCommands[] = {
      {ui::kEnter, PadExit::kNextLine},   {ui::kDown, PadExit::kNextLine},
      {ui::kUp, PadExit::kPreviousLine},  {ui::CtrlKey('Z'), PadExit::kSave},
      {ui::kF10, PadExit::kSave},         {ui::CtrlKey('F'), PadExit::kLoadFile},
      {ui::kEsc, PadExit::kEscape},       {ui::AltKey('P'), PadExit::kPrint},
      {ui::AltKey('A'), PadExit::kAbort}, {ui::AltKey('C'), PadExit::kClearPad},
      {ui::kF1, PadExit::kHelp},          {ui::kPgUp, PadExit::kFirstLine},
      {ui::kPgDn, PadExit::kLastLine},
  };
  for (const auto& [key, exit] : kCommands) {
    // A new fixture for each key keeps the screen and script of one round out of the next.
    InterfaceFixture f;
    const PadRun run = RunPadLine(f, "note", " more" + K(key));
    EXPECT_EQ(run.end.exit, exit) << int(key);
    EXPECT_EQ(run.text, "note more") << int(key);  // stored, Esc included
  }
}

// Ctrl-D both clears the text and ends the editor, so that the caller can close the gap. The field
// is repainted as blanks before the return; offset 9 is column 10.
TEST(PadLine, CtrlDEmptiesTheLine) {
  InterfaceFixture f;
  const PadRun run = RunPadLine(f, "gone soon", K(ui::CtrlKey('D')));
  EXPECT_EQ(run.end.exit, PadExit::kDeleteLine);
  EXPECT_EQ(run.text, "");
  EXPECT_EQ(f.screen().RowText(5).substr(9, 60), std::string(60, ' '));
}

// One past the text would be column 61, outside the field, so the start is held at column 60.
TEST(PadLine, StartsOnTheLastColumnOfAFullLine) {
  InterfaceFixture f;
  const PadRun run = RunPadLine(f, std::string(60, 'a'), K(ui::kEnter));
  EXPECT_EQ(run.cursor_column, 60);
}

// A 60-column line of words: typing on the last column replaces the last
// character, then the line's last word goes to the carry.
TEST(PadLine, WrapsTheLastWordWhenTypingOverTheLastColumn) {
  InterfaceFixture f;
  // The words take 50 columns, then come 5 blanks, and "tower" fills columns 56 to 60.
  std::string line = "the goblin chief hides in the cellar under the old";
  line += std::string(60 - line.size() - 5, ' ') + "tower";
  ASSERT_EQ(line.size(), 60u);
  // There is no Enter in the script: the wrap itself ends the editor. "S" replaces the "r" in
  // column 60, and "toweS" goes to the carry.
  const PadRun run = RunPadLine(f, line, "S");
  EXPECT_EQ(run.end.exit, PadExit::kNextLine);
  EXPECT_EQ(run.end.carry_word, "toweS");
  EXPECT_EQ(run.text, line.substr(0, 55));  // the blanks before the word stay
}

// With no blank in the line, the last word begins in column 1, so nothing is left behind.
TEST(PadLine, WrapOfOneLongWordCarriesTheWholeLine) {
  InterfaceFixture f;
  const PadRun run = RunPadLine(f, std::string(60, 'x'), "y");
  EXPECT_EQ(run.end.carry_word, std::string(59, 'x') + "y");
  EXPECT_EQ(run.text, "");
}

// A blank typed on the last column cuts no word: nothing moves, so the next
// word typed on the following line stays apart from this one.
TEST(PadLine, BlankTypedOnTheLastColumnMovesNothing) {
  InterfaceFixture f;
  const std::string line = std::string(54, 'a') + " wordX";
  const PadRun run = RunPadLine(f, line, " ");
  EXPECT_EQ(run.end.exit, PadExit::kNextLine);
  EXPECT_EQ(run.end.carry_word, "");
  EXPECT_EQ(run.text, std::string(54, 'a') + " word ");
}

// After 59 characters the cursor stands in column 60. Inserting "b" fills the line and ends
// nothing; "c" then finds it full. In overwrite mode a letter typed there would have gone to the
// wrap.
TEST(PadLine, InsertModeOnTheLastColumnDoesNotWrap) {
  InterfaceFixture f;
  const PadRun run =
      RunPadLine(f, std::string(59, 'a'), kIns + "b" + "c" + K(ui::kEnter));  // c refused
  EXPECT_EQ(run.text, std::string(59, 'a') + "b");
  EXPECT_EQ(run.cursor_column, 60);
}

// Both hooks add to one counter, which has to stay at zero through both editors. The function keys
// and mouse keys in the scripts must also leave no character in the text.
TEST(LineEditors, ReadKeysWithoutHotKeysOrClock) {
  InterfaceFixture f;
  int hooked = 0;
  f.interface.SetIdleHook([&] { ++hooked; });
  f.interface.SetKeyHook([&](ui::Key&) { ++hooked; });
  f.console.Idle(3);
  const PadRun run = RunPadLine(
      f, "x", K(ui::kF5) + K(ui::kF6) + K(ui::kMouseLeftButton) + K(ui::kMouseUp) + K(ui::kEnter));
  EXPECT_EQ(run.text, "x");
  std::string name;
  f.console.Type(K(ui::kF5) + K(ui::kF6) + K(ui::kMouseRightButton) + "a" + K(ui::kEnter));
  EditNameField(f.interface, {45, 5, 8, 1, 7, 15, 1}, name);
  EXPECT_EQ(name, "A");
  EXPECT_EQ(hooked, 0);
}

constexpr LineField kNameField{45, 5, 8, ui::kBlue, ui::kLightGrey, ui::kWhite, ui::kBlue};

// No cursor column is kept, because the name field hides the cursor when it ends.
struct NameCase {
  const char* name;
  std::string start;
  std::string keys;
  std::string expected;
};

class NameField : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameField, EditsAndAcceptsWithEnter) {
  const NameCase& c = GetParam();
  InterfaceFixture f;
  std::string text = c.start;
  f.console.Type(c.keys + K(ui::kEnter));
  EXPECT_EQ(EditNameField(f.interface, kNameField, text), FieldExit::kAccepted);
  EXPECT_EQ(text, c.expected);
  EXPECT_FALSE(f.screen().cursor().visible);
  EXPECT_EQ(f.screen().At(45, 5).bg, ui::kBlue);  // done colours
}

const std::string kCtrlD = K(ui::CtrlKey('D')), kCtrlU = K(ui::CtrlKey('U')),
                  kCtrlO = K(ui::CtrlKey('O'));

// Ctrl-D keeps a copy of the line and empties it, and Ctrl-U brings the copy back and drops it. A
// second Ctrl-D does not replace a copy still held: after "ABC", Ctrl-D, "xy", Ctrl-D, the copy is
// "ABC", not "XY". In the full 8-column field the cursor stays on the last column, so X, Y and Z
// each replace the one before and "ABCDEFGZ" remains.
INSTANTIATE_TEST_SUITE_P(
    LineEditor, NameField,
    ::testing::Values(
        NameCase{"UpperCasesTypedLetters", "", "notes-1", "NOTES-1"},
        NameCase{"StartsOnColumnOneInOverwrite", "ABCD", "x", "XBCD"},
        NameCase{"CtrlDThenCtrlUBringsTheLineBack", "ABC", kCtrlD + kCtrlU, "ABC"},
        NameCase{"CtrlDTwiceKeepsTheFirstCopy", "ABC", kCtrlD + "xy" + kCtrlD + kCtrlU, "ABC"},
        NameCase{"CtrlUWithoutCopyDoesNothing", "ABC", kCtrlU, "ABC"},
        NameCase{"CtrlUDropsTheCopy", "ABC", kCtrlD + kCtrlU + kCtrlD + "Q" + kCtrlU, "ABC"},
        NameCase{"CtrlORestoresTheStartingText", "ABC", "zz" + kEnd + "qq" + kCtrlD + "w" + kCtrlO,
                 "ABC"},
        NameCase{"LastColumnIsOverwrittenAgain", "", "abcdefghXYZ", "ABCDEFGZ"},
        NameCase{"StartTextCutToWidth", "ABCDEFGHIJK", "", "ABCDEFGH"},
        NameCase{"CommandLettersAreJustText", "", "dufo", "DUFO"}),
    [](const auto& test) { return std::string(test.param.name); });

// The edits are made on the editor's own copy: the screen still shows "NEW", while the caller's
// string is written only on acceptance.
TEST(NameField, EscLeavesTheTextUnchanged) {
  InterfaceFixture f;
  std::string text = "OLD";
  f.console.Type("new" + K(ui::kEsc));
  EXPECT_EQ(EditNameField(f.interface, kNameField, text), FieldExit::kEscaped);
  EXPECT_EQ(text, "OLD");
  EXPECT_EQ(f.screen().RowText(5).substr(44, 8), "NEW     ");  // shown as edited
}

}  // namespace
}  // namespace tools
