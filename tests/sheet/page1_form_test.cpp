/*
 * Drives the form for page 1 of the character sheet with scripted keys and checks the values,
 * cursors, screen and sounds it leaves behind. A test presets the sheet, queues its whole script
 * with Type, then calls Run, which draws the page and gives control to the form until it returns.
 * The fixture logs a cursor for each key read and a screen copy for each kSnap; a table of places
 * turns cursors into field numbers. The last group runs with a database open and AddingCharacter
 * set, which brings in the name note, pick lists and duplicate check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/new_character_sheet.h"
#include "sheet/sheet_forms.h"
#include "sheet/sheet_pages.h"
#include "tests/sheet/sheet_fixture.h"

namespace sheet::testing {
namespace {

// Screen coordinates count from 1; x is the first column of the picture.
struct Place {
  int x, y, width;
};

// Page 1's fields: column, row and picture width of fields 1–39.
std::vector<Place> Page1Places() {
  // Entry 0 is a dummy of width 0 that no cursor can match, so a field's number is its index in
  // the vector.
  std::vector<Place> places = {{0, 0, 0},   {13, 3, 30}, {13, 4, 3},  {13, 5, 20}, {13, 6, 1},
                               {13, 7, 5},  {13, 8, 20}, {62, 4, 17}, {62, 5, 17}, {62, 6, 17},
                               {62, 7, 17}, {62, 8, 17}, {20, 10, 3}, {20, 11, 3}, {20, 12, 8},
                               {72, 10, 8}, {72, 11, 5}, {72, 12, 5}, {21, 14, 6}};
  // Odd fields are in column 29 from row 14, even ones in column 21 from row 15: field 19 is on
  // row 14, field 20 on row 15, field 39 on row 14 + 20 / 2 = 24. The loop has to begin at 19, the
  // next free index, or numbers and indexes part ways.
  for (int id = 19; id <= 39; ++id) {
    places.push_back(id % 2 ? Place{29, 14 + (id - 19) / 2, 2} : Place{21, 15 + (id - 20) / 2, 2});
  }
  return places;
}

// The field whose picture the cursor is in; 0 for none.
int FieldUnder(const std::vector<Place>& places, const ui::Cursor& c) {
  // The right edge is exclusive: field 4, one column wide at column 13, matches x = 13 but not 14.
  for (std::size_t id = 1; id < places.size(); ++id) {
    const Place& p = places[id];
    if (c.y == p.y && c.x >= p.x && c.x < p.x + p.width) return static_cast<int>(id);
  }
  return 0;
}

class Page1FormTest : public SheetTest {
 protected:
  // Runs page 1 over its drawn screen (editing unless AddingCharacter).
  void Run() {
    // The form works over what is already on the screen, so the page is drawn first, in its
    // editing layout.
    DrawSheetPage1(ui.screen(), false);
    Page1Form(context);
  }
  characters::SheetValues& v() { return character.SheetFields; }
  std::vector<int> FieldsVisited() {
    std::vector<int> fields;
    // There is one entry for each key read, so the last one is the field where the final key, such
    // as F10, was read.
    for (const ui::Cursor& c : cursors) fields.push_back(FieldUnder(Page1Places(), c));
    return fields;
  }
};

TEST_F(Page1FormTest, DownWalksEveryFieldInOrderAndWrapsToField1) {
  // An empty name would hold the cursor in field 1.
  v().Name = "Bob";
  // 39 Downs and F10 are 40 keys, hence 40 cursors: fields 1 to 39, then field 1 again.
  Type(K(ui::kDown, 39) + K(ui::kF10));
  Run();
  EXPECT_FALSE(flags.SheetAborted);
  std::vector<int> expected;
  for (int id = 1; id <= 39; ++id) expected.push_back(id);
  expected.push_back(1);
  EXPECT_EQ(FieldsVisited(), expected);
}

TEST_F(Page1FormTest, NeighbourLinks) {
  struct Case {
    int downs;  // Down presses from field 1 to the start field
    ui::Key key;
    int expected;
  };
  // After n Downs the cursor is in field n + 1. So {6, kUp, 6} starts in field 7 and goes to 6,
  // and {27, kDown, 29} crosses from field 28 to 29.
  const std::vector<Case> cases = {
      {0, ui::kUp, 28},        {0, ui::kShiftTab, 28},  {0, ui::kCtrlLeft, 28},  {0, ui::kTab, 2},
      {1, ui::kTab, 7},        {6, ui::kCtrlRight, 2},  {6, ui::kUp, 6},         {10, ui::kTab, 6},
      {11, ui::kTab, 15},      {14, ui::kShiftTab, 12}, {17, ui::kShiftTab, 17}, {17, ui::kTab, 19},
      {18, ui::kShiftTab, 18}, {38, ui::kTab, 1},       {27, ui::kDown, 29},
  };
  for (const Case& c : cases) {
    // The log grows from run to run; clearing it keeps the positions of earlier cases out of this
    // one.
    cursors.clear();
    v().Name = "Bob";
    Type(K(ui::kDown, c.downs) + K(c.key) + K(ui::kF10));
    Run();
    EXPECT_EQ(FieldsVisited().back(), c.expected) << c.downs << " downs, key " << int(c.key);
  }
}

TEST_F(Page1FormTest, StrengthShorterThanTwoGetsABlankInFront) {
  struct Case {
    std::string typed;
    std::string stored;
  };
  // 17 Downs reach field 18, Strength. An empty text stands for Alt-D, which empties the field;
  // typing nothing would leave the old "7" there.
  for (const Case& c : {Case{"9", " 9"}, Case{"18/00", "18/00"}, Case{"12", "12"}, Case{"", " "}}) {
    v() = BlankSheet();
    v().Name = "Bob";
    v().Strength = "7";
    Type(K(ui::kDown, 17) + (c.typed.empty() ? K(ui::AltKey('D')) : c.typed) + K(ui::kEnter) +
         K(ui::kF10));
    Run();
    EXPECT_EQ(v().Strength, c.stored) << c.typed;
    // Row strings count from 0, so offset 20 is screen column 21. All six columns are compared: "
    // 9" has to show as " 9" and four more blanks.
    EXPECT_EQ(Row(14).substr(20, 6), (c.stored + "      ").substr(0, 6));
  }
}

TEST_F(Page1FormTest, TypeFieldTakesOnlyCNPAndUpperCasesThem) {
  // The x and the 1 are refused without ending the field, which leaves PC.
  Type(K(ui::kDown) + "xp1c" + K(ui::kF10));
  v().Name = "Bob";
  Run();
  EXPECT_EQ(v().PCStatus, "PC");
  // The first key in a filled field erases the old text, so n replaces PC instead of joining it.
  Type(K(ui::kDown) + "n" + K(ui::kF10));
  Run();
  EXPECT_EQ(v().PCStatus, "N");
}

TEST_F(Page1FormTest, SexFieldTakesOnlyMOrF) {
  v().Name = "Bob";
  // The field is one character wide, so the refused x must not use up its only place.
  Type(K(ui::kDown, 3) + "xf" + K(ui::kEnter) + K(ui::kF10));
  Run();
  EXPECT_EQ(v().Sex, "F");
  Type(K(ui::kDown, 3) + "m" + K(ui::kF10));
  Run();
  EXPECT_EQ(v().Sex, "M");
}

TEST_F(Page1FormTest, NumberFieldsRefuseLettersAndOutOfRangeValues) {
  struct Case {
    int downs;
    std::string typed;
    std::string message;
  };
  // The fields are downs + 1: 20 is Intelligence, 12 Level, 16 the maximum hit points and 38
  // Renown. 31 and 65536 are one above their limits.
  const std::vector<Case> cases = {
      {19, "31", "Error value must be in the range 0 to 30 - press any key & correct"},
      {11, "999", "Error value must be in the range 0 to 255 - press any key & correct"},
      {11, "1-", "Invalid number - press any key ... and make correction!"},
      {15, "65536", "Error value must be in the range 0 to 65535 - press any key & correct"},
      {37, "1.5", "Invalid number - press any key ... and make correction!"},
  };
  for (const Case& c : cases) {
    snapshots.clear();
    v() = BlankSheet();
    v().Name = "Bob";
    // Leaving and saving both show the message, which waits for a key (the
    // snapshot); the field is then emptied and the page saved.
    Type(K(ui::kDown, c.downs) + c.typed + K(ui::kEnter) + K(kSnap) + K(ui::kF10) + K(kSnap) +
         K(ui::AltKey('D')) + K(ui::kF10));
    Run();
    // Two snapshots prove that Enter and F10 were both refused. The test stops here otherwise,
    // because the next lines index them.
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_NE(snapshots[0].RowText(25).find(c.message), std::string::npos) << c.typed;
    EXPECT_NE(snapshots[1].RowText(25).find(c.message), std::string::npos) << "F10 " << c.typed;
    EXPECT_FALSE(flags.SheetAborted);
    characters::SheetValues expected = BlankSheet();
    expected.Name = "Bob";
    if (c.downs > 17) expected.Strength = " ";  // Strength was left empty on the way
    EXPECT_EQ(v(), expected) << c.typed;
  }
}

TEST_F(Page1FormTest, HighestAbilityAndALetterInASave) {
  v().Name = "Bob";
  // 19 Downs reach field 20, Intelligence; Shift-Tab goes back to field 19, the first save, which
  // refuses the x.
  Type(K(ui::kDown, 19) + "30" + K(ui::kShiftTab) + "x4" + K(ui::kF10));
  Run();
  EXPECT_EQ(v().Intelligence, 30);
  EXPECT_EQ(v().Saves[0], "4");
}

TEST_F(Page1FormTest, TooLongInputStopsAtThePicture) {
  v().Name = "Bob";
  // Four Downs reach field 5, Age, five columns wide; eight more reach field 13, the armor class,
  // three wide. Surplus digits are dropped and do not spill into the next field.
  Type(K(ui::kDown, 4) + "1234567" + K(ui::kDown, 8) + "12345" + K(ui::kF10));
  Run();
  EXPECT_EQ(v().Age, "12345");
  EXPECT_EQ(v().ArmorClass, "123");
}

TEST_F(Page1FormTest, ThirtyCharacterNameAndMore) {
  Type(std::string(35, 'a') + K(ui::kF10));
  Run();
  EXPECT_EQ(v().Name, "A" + std::string(29, 'a'));
}

// Retyping a field that holds a value erases it on the first key; the "!"
// of the picture then applies to the first position the new text fills.
TEST_F(Page1FormTest, RetypedTextStartsWithACapital) {
  struct Case {
    int downs;  // 0 the name, 2 the race
    std::string old_value;
  };
  for (const Case& c : {Case{0, "Bob"}, Case{0, "A"}, Case{2, "Elf"}}) {
    v() = BlankSheet();
    v().Name = c.downs == 0 ? c.old_value : "Bob";
    v().Race = c.downs == 2 ? c.old_value : "";
    Type(K(ui::kDown, c.downs) + "cara" + K(ui::kF10));
    Run();
    EXPECT_EQ(c.downs == 0 ? v().Name : v().Race, "Cara") << "over " << c.old_value;
  }
}

TEST_F(Page1FormTest, EmptyNameCannotBeLeftOrSaved) {
  // Down and F10 are both tried on the empty name. The snapshot key is the third key read, so
  // cursors[2] shows where those two attempts left the cursor.
  Type(K(ui::kDown) + K(ui::kF10) + K(kSnap) + "Al" + K(ui::kF10));
  Run();
  EXPECT_EQ(v().Name, "Al");
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(cursors[2].y, 3);  // still in the name field
  EXPECT_FALSE(flags.SheetAborted);
}

TEST_F(Page1FormTest, F10SavesFromEveryField) {
  // 0 to 38 Downs cover fields 1 to 39. Name and Level are restored in each round because the
  // typed 7 replaces them when their own turn comes.
  for (int downs = 0; downs < 39; ++downs) {
    v().Name = "Bob";
    v().Level = 3;
    Type(K(ui::kDown, downs) + "7" + K(ui::kF10));
    Run();
    EXPECT_FALSE(flags.SheetAborted) << downs;
    EXPECT_TRUE(ui.console.ScriptDone());
  }
}

TEST_F(Page1FormTest, EscAbandonsWithTheBox) {
  v().Name = "Bob";
  Type(K(ui::kDown, 2) + "Elf" + K(ui::kTab) + "x" + K(ui::kEsc));
  DrawSheetPage1(ui.screen(), false);
  // Ending the script at Esc keeps the box on the screen: its wait throws before the form can
  // clear anything, so rows 11 and 12 can be read.
  EXPECT_THROW(Page1Form(context), ui::HeadlessConsole::ScriptExhausted);  // the box waits
  EXPECT_EQ(Row(11).substr(26, 27), "User aborted input session.");
  EXPECT_EQ(Row(12).substr(31, 17), "[ Press any key ]");
  EXPECT_EQ(ui.screen().At(30, 11).bg, ui::kMagenta);
  EXPECT_EQ(v().Race, "Elf");  // left before Esc: the caller drops it

  // This time a blank answers the box, so the form gets to clear the screen and return.
  Type(K(ui::kEsc) + " ");
  Run();
  EXPECT_TRUE(flags.SheetAborted);
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' '));
  EXPECT_EQ(ui.screen().At(1, 1).bg, ui::kBlack);
}

TEST_F(Page1FormTest, HelpBoxAndFieldColours) {
  v().Name = "Bob";
  Type(K(kSnap) + K(ui::kF10));
  Run();
  ASSERT_EQ(snapshots.size(), 1u);
  const ui::Screen& s = snapshots[0];
  EXPECT_EQ(s.RowText(14).substr(51, 11), " Edit Keys ");
  EXPECT_EQ(s.RowText(15).substr(43, 28), "\x18 arrow key - Previous Field");
  EXPECT_EQ(s.RowText(16).substr(43, 28), "\x19 arrow key - Next Field    ");
  EXPECT_EQ(s.RowText(17).substr(45, 23), "Control \x1A - Field Right");
  EXPECT_EQ(s.RowText(18).substr(45, 23), "Control \x1B - Field Left ");
  EXPECT_EQ(s.RowText(20).substr(50, 13), "<F10> to Save");
  EXPECT_EQ(s.RowText(21).substr(50, 14), "<ESC> to Abort");
  EXPECT_EQ(s.At(46, 15).fg, ui::kLightCyan);
  EXPECT_EQ(s.At(52, 21).fg, ui::kYellow);
  EXPECT_EQ(s.At(52, 20).fg, ui::kWhite);
  EXPECT_EQ(s.At(40, 14).ch, 213);
  EXPECT_EQ(s.At(60, 19).bg, ui::kRed);
  EXPECT_TRUE(s.cursor().visible);
  // The field being edited is white on red, the others white on blue.
  EXPECT_EQ(s.At(13, 3).fg, ui::kWhite);
  EXPECT_EQ(s.At(13, 3).bg, ui::kRed);
  EXPECT_EQ(s.At(13, 4).bg, ui::kBlue);
}

class MonoPage1FormTest : public SheetTest {
 protected:
  // Passing false selects the monochrome screen, where the edited field differs by white against
  // light grey, not by its background.
  MonoPage1FormTest() : SheetTest(false) {}
};

TEST_F(MonoPage1FormTest, MonochromeColours) {
  character.SheetFields.Name = "Bob";
  Type(K(kSnap) + K(ui::kF10));
  DrawSheetPage1(ui.screen(), false);
  Page1Form(context);
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0].At(13, 3).fg, ui::kWhite);
  EXPECT_EQ(snapshots[0].At(13, 3).bg, ui::kBlack);
  EXPECT_EQ(snapshots[0].At(13, 4).fg, ui::kLightGrey);
  EXPECT_EQ(snapshots[0].At(13, 4).bg, ui::kBlack);
}

// --- While adding --------------------------------------------------------

class AddingPage1Test : public Page1FormTest {
 protected:
  void SetUp() override {
    // The duplicate check looks among stored characters, so the database must be open before the
    // form runs.
    OpenDatabase();
    flags.AddingCharacter = true;
    v() = BlankSheet();
  }
};

TEST_F(AddingPage1Test, NameNoteOnRow25WhileTheNameIsEmpty) {
  Type(K(kSnap) + "Al" + K(ui::kEnter) + K(kSnap) + K(ui::kF10));
  Run();
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(SnapText(0, 19, 25, 43), "[ NOTE:  You MUST enter a character name! ]");
  EXPECT_EQ(snapshots[0].At(19, 25).bg, ui::kRed);
  EXPECT_EQ(SnapText(1, 2, 25, 77), std::string(77, '\xCD'));  // wiped on the next field
  EXPECT_EQ(snapshots[1].At(19, 25).bg, ui::kBlue);
}

// The list opens on entering the race field, and after the choice the cursor is still in field 3.
// Eight Downs therefore reach field 11, the class, whose list opens in turn.
TEST_F(AddingPage1Test, RaceAndClassListsFillTheFields) {
  for (int i = 1; i <= 75; ++i)
    races.push_back("Race number " + std::to_string(i) + " of many lands");
  for (int i = 1; i <= 255; ++i)
    classes.push_back("Class " + std::to_string(i) + " with a long title");
  // Race: End picks the last race, cut to 20; class: the first class, cut
  // to 17.
  Type("Al" + K(ui::kEnter) + K(ui::kEnter) + K(kSnap) + K(ui::kEnd) + K(ui::kEnter) +
       K(ui::kDown, 8) + K(ui::kEnter) + K(ui::kF10));
  Run();
  // The entries are longer than their fields: the race is stored as "Race number 75 of ma", the
  // class as "Class 1 with a lo".
  EXPECT_EQ(v().Race, std::string("Race number 75 of many lands").substr(0, 20));
  EXPECT_EQ(v().Class, std::string("Class 1 with a long title").substr(0, 17));
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_NE(snapshots[0].RowText(6).find("Race number 1 of man"), std::string::npos);
  EXPECT_EQ(Row(5).substr(12, 20), v().Race);  // the field shows the choice
}

TEST_F(AddingPage1Test, EscInTheRaceListEmptiesTheFieldForTyping) {
  races = {"Elf", "Dwarf"};
  v().Race = "Human";
  // Esc belongs to the list here. It closes the list without abandoning the page and takes the old
  // "Human" with it.
  Type("Al" + K(ui::kEnter) + K(ui::kEnter) + K(ui::kEsc) + "gnome" + K(ui::kF10));
  Run();
  EXPECT_EQ(v().Race, "Gnome");
  EXPECT_FALSE(flags.SheetAborted);
}

TEST_F(AddingPage1Test, NoListsLoadedNoPickList) {
  // With no list in the way, the letters of Orc go straight into the field.
  Type("Al" + K(ui::kEnter) + K(ui::kEnter) + "Orc" + K(ui::kF10));
  Run();
  EXPECT_EQ(v().Race, "Orc");
}

// The match ignores case, and the box shows "Bob The Bold", not the stored "Bob the Bold". The
// snapshot key is no answer, so the question goes on waiting for the y, after which Carl is typed
// into the name field.
TEST_F(AddingPage1Test, DuplicateNameYesTriesAgainKeepingTheValues) {
  AddStored("Bob the Bold");
  // A new name, a type, back up to the name, an existing one in odd case.
  Type("Zed" + K(ui::kEnter) + "pc" + K(ui::kUp) + "bOB THE bold" + K(ui::kEnter) + K(kSnap) + "y" +
       "Carl" + K(ui::kF10));
  Run();
  EXPECT_FALSE(flags.SheetAborted);
  EXPECT_EQ(v().Name, "Carl");
  EXPECT_EQ(v().PCStatus, "PC");
  EXPECT_EQ(ui.sound.sequences, (std::vector<std::vector<ui::Tone>>{{{100, 200}}}));
  ASSERT_EQ(snapshots.size(), 1u);
  // x = 40 - (12 + 35) div 2 = 17; the text starts one further, one row down.
  EXPECT_EQ(SnapText(0, 18, 7, 48), " Bob The Bold already exists!  Try again? (Y/N) ");
  EXPECT_EQ(snapshots[0].At(18, 7).bg, ui::kMagenta);
}

TEST_F(AddingPage1Test, DuplicateNameNoAbandonsThePage) {
  AddStored("Bob");
  // Answering n sets the same flag as abandoning the page with Esc.
  Type("bob" + K(ui::kEnter) + "x" + "n");
  Run();
  EXPECT_TRUE(flags.SheetAborted);
}

TEST_F(AddingPage1Test, DuplicateNameSavedWithF10IsCaughtToo) {
  AddStored("Bob");
  // F10 saves without leaving the field by Enter first, so this way out needs the check as well. A
  // capital N also counts as no.
  Type("BOB" + K(ui::kF10) + "N");
  Run();
  EXPECT_TRUE(flags.SheetAborted);
}

}  // namespace
}  // namespace sheet::testing
