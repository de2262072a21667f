/*
 * Runs RunMenu on scripted keys and checks the exit, the chosen item and the drawn screen. The key
 * script must be queued before RunMenu is called, and the choice variable carries the starting
 * item in and the result out. A menu run with the keep argument false is gone from the screen
 * afterwards, so its look is checked in the copies RecordingFixture takes at each key. With keep
 * true the window stays, and the tests read the live screen instead.
 */
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/key_script.h"
#include "tests/support/screen_text.h"
#include "tests/ui/recording_fixture.h"

namespace ui {
namespace {

using testing::Keys;
using testing::RecordingFixture;
using testing::TextAt;

// The nine items give the positions the tests expect, with Quit as 9. The widest item has 29
// characters; a margin of 3 and an edge of 1 on both sides make a window 37 wide.
Menu MainMenu() {
  Menu m;
  m.title = "The Sagekeep";
  m.second_title = "Morvane Products";
  m.items = {" Die Roller ",         " View Save Chart ",     " Edit/Delete/Print Character ",
             " Add a Character ",    " List Characters ",     " Sort and Extract ",
             " Get a New Database ", " Rebuild Index Files ", " Quit to DOS "};
  m.selection = MenuSelection::kFirstLetter;
  // Column 0 asks for centring: (80 - 37) / 2 leaves 21 whole columns free, so the window starts
  // in column 22.
  m.left = 0;
  m.top = 7;
  m.box_style = 5;
  m.margin = 3;
  m.bar_fg = kWhite;
  m.bar_bg = kMagenta;
  m.item_fg = kLightCyan;
  m.item_bg = kBlue;
  m.box_fg = kWhite;
  m.first_letter_fg = kYellow;
  m.title_fg = kYellow;
  // With this rule Esc puts the bar on item 9 and the menu goes on, where the Esc case of the
  // small menu returns kEscaped.
  m.esc_rule = MenuEscRule::kToLastItem;
  return m;
}

// Five items at columns 12–20, rows 6–10, in a single box from (10, 5) to
// (22, 11).
Menu SmallMenu(MenuSelection selection, int columns = 1) {
  Menu m;
  // Bravo and beta share a first letter in different case, which the first-letter cases need to
  // show both the wrap-round and the case-blind match. Charlie, the widest at 9 characters, sets
  // the column width.
  m.items = {" Alpha ", " Bravo ", " beta ", " Charlie ", " Delta "};
  m.selection = selection;
  m.columns = columns;
  m.left = 10;
  m.top = 5;
  m.box_style = 1;
  m.margin = 1;
  return m;
}

TEST(Menu, MainMenuIsCentredWithBarsTitlesAndFirstLetters) {
  RecordingFixture f;
  // A screen full of dots shows where the window ends and proves that closing it puts back what
  // was underneath.
  for (int y = 1; y <= kRows; ++y) f.screen().PutText(1, y, kGreen, kBlack, std::string(80, '.'));
  const Screen before = f.screen();
  f.console.Type(Keys({kEnter}));
  int choice = 3;
  EXPECT_EQ(RunMenu(f.interface, MainMenu(), false, choice), MenuExit::kChosen);
  EXPECT_EQ(choice, 3);
  EXPECT_SCREEN_EQ(f.screen(), before);

  // The window is already closed here, so its look comes from the copy taken when Enter was read.
  const Screen& s = f.screens.at(0);
  // The window spans columns 22–58, rows 7–20.
  EXPECT_EQ(TextAt(s, 22, 7, 37), std::string(37, '\xDF'));
  EXPECT_EQ(TextAt(s, 22, 20, 37), std::string(37, '\xC4'));
  EXPECT_EQ(TextAt(s, 21, 7, 1), ".");
  EXPECT_EQ(TextAt(s, 59, 20, 1), ".");
  EXPECT_EQ(s.At(22, 7).fg, kWhite);
  EXPECT_EQ(s.At(22, 12).ch, ' ');
  EXPECT_EQ(s.At(22, 12).bg, kBlue);
  // Titles are centred in the 37 columns: 12 characters leave 25, half of which is 12 rounded
  // down, so the text starts at 22 + 12 = 34. The 16 characters of the second title start at 22 +
  // 10 = 32.
  EXPECT_EQ(TextAt(s, 34, 8, 12), "The Sagekeep");
  EXPECT_EQ(s.At(34, 8).fg, kYellow);
  EXPECT_EQ(TextAt(s, 32, 9, 16), "Morvane Products");
  // Items are padded to the width of the longest, 29, and so fill columns 26 to 54. Row 10 stays
  // empty between titles and items.
  EXPECT_EQ(TextAt(s, 26, 11, 29), " Die Roller                  ");
  EXPECT_EQ(TextAt(s, 26, 19, 13), " Quit to DOS ");
  EXPECT_EQ(s.At(27, 11).fg, kYellow);     // the first letter
  EXPECT_EQ(s.At(28, 11).fg, kLightCyan);  // the rest of the item
  EXPECT_EQ(s.At(26, 13).bg, kMagenta);    // the bar on item 3, all its width
  EXPECT_EQ(s.At(54, 13).bg, kMagenta);
  EXPECT_EQ(s.At(55, 13).bg, kBlue);
  // Column 27 holds the first letter of item 3; under the bar it takes the bar's colour and not
  // the yellow of first letters.
  EXPECT_EQ(s.At(27, 13).fg, kWhite);
  EXPECT_EQ(s.At(25, 13).bg, kBlue);  // the margin
  EXPECT_FALSE(s.cursor().visible);
}

TEST(Menu, MainMenuEscMovesTheBarToQuitAndLettersChooseAtOnce) {
  struct Case {
    std::string keys;
    int choice;
  } cases[] = {
      {Keys({kEsc, kEnter}), 9},
      {"q", 9},
      {"G", 7},
      {Keys({kEsc, 'd'}), 1},
      {Keys({kDown, kEsc, kEsc, kUp, kEnter}), 8},
  };
  // The last case goes 1, 2, 9, 9, 8: a second Esc leaves the bar on the last item. In the case
  // before it, the search for d starts after item 9 and wraps round to Die Roller.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    RecordingFixture f;
    f.console.Type(c.keys);
    int choice = 1;
    EXPECT_EQ(RunMenu(f.interface, MainMenu(), false, choice), MenuExit::kChosen);
    EXPECT_EQ(choice, c.choice);
    // An empty script shows that the menu read all the keys. The cases of a single letter have no
    // Enter, so the letter itself must have chosen.
    EXPECT_TRUE(f.console.ScriptDone());
  }
}

// One run of the small menu. start is the value choice has before the call, and choice the value
// expected after it; on kEscaped that is the item the bar was on.
struct KeyCase {
  MenuSelection selection;
  int columns;
  int start;
  std::string keys;
  MenuExit exit;
  int choice;
};

TEST(Menu, KeysMoveTheBarAndChoose) {
  using S = MenuSelection;
  const MenuExit kChosen = MenuExit::kChosen;
  // Starts of 0 and 99 lie outside items 1 to 5 and put the bar on item 1. In two columns Up and
  // Down stay in their column and wrap there: from 1 Down gives 3, 5, 1, and from 2 it gives 4, 2.
  // Right follows the item order instead, from 2 to 3. Keys that fit no item, such as f or F6 with
  // five items, are skipped.
  const KeyCase cases[] = {
      // Bar keys.
      {S::kBarKeys, 1, 1, Keys({kDown, kDown, kEnter}), kChosen, 3},
      {S::kBarKeys, 1, 1, Keys({kUp, kEnter}), kChosen, 5},
      {S::kBarKeys, 1, 5, Keys({kDown, kEnter}), kChosen, 1},
      {S::kBarKeys, 1, 4, Keys({kSpace, kSpace, kRight, kEnter}), kChosen, 2},
      {S::kBarKeys, 1, 1, Keys({kLeft, kEnter}), kChosen, 5},
      {S::kBarKeys, 1, 2, Keys({kEnd, kEnter}), kChosen, 5},
      {S::kBarKeys, 1, 4, Keys({kHome, kEnter}), kChosen, 1},
      {S::kBarKeys, 1, 1, Keys({kMouseDown, kMouseDown, kMouseUp, kMouseLeftButton}), kChosen, 2},
      {S::kBarKeys, 1, 1, Keys({'c', '2', kF2, kEnter}), kChosen, 1},
      {S::kBarKeys, 1, 3, Keys({kEsc}), MenuExit::kEscaped, 3},
      {S::kBarKeys, 1, 2, Keys({kMouseRightButton}), MenuExit::kEscaped, 2},
      {S::kBarKeys, 1, 0, Keys({kEnter}), kChosen, 1},
      {S::kBarKeys, 1, 99, Keys({kEnter}), kChosen, 1},
      // Letters by position.
      {S::kLetters, 1, 1, "c", kChosen, 3},
      {S::kLetters, 1, 1, "E", kChosen, 5},
      {S::kLetters, 1, 1, Keys({'f', 'z', kF1, kEnter}), kChosen, 1},
      // Function keys by position.
      {S::kFunctionKeys, 1, 1, Keys({kF2}), kChosen, 2},
      {S::kFunctionKeys, 1, 1, Keys({kF6, 'a', kF5}), kChosen, 5},
      // First letters choose at once the next item after the bar, wrapping
      // round to the bar itself, that starts with them.
      {S::kFirstLetter, 1, 1, "c", kChosen, 4},
      {S::kFirstLetter, 1, 1, "D", kChosen, 5},
      {S::kFirstLetter, 1, 1, "b", kChosen, 2},
      {S::kFirstLetter, 1, 2, "B", kChosen, 3},
      {S::kFirstLetter, 1, 3, "b", kChosen, 2},
      {S::kFirstLetter, 1, 5, "a", kChosen, 1},
      {S::kFirstLetter, 1, 1, "a", kChosen, 1},
      {S::kFirstLetter, 1, 1, Keys({'x', '1', kF4, kEnter}), kChosen, 1},
      // Two columns: rows (1 2) (3 4) (5).
      {S::kBarKeys, 2, 1, Keys({kDown, kEnter}), kChosen, 3},
      {S::kBarKeys, 2, 1, Keys({kDown, kDown, kDown, kEnter}), kChosen, 1},
      {S::kBarKeys, 2, 2, Keys({kDown, kDown, kEnter}), kChosen, 2},
      {S::kBarKeys, 2, 2, Keys({kUp, kEnter}), kChosen, 4},
      {S::kBarKeys, 2, 1, Keys({kUp, kEnter}), kChosen, 5},
      {S::kBarKeys, 2, 2, Keys({kRight, kEnter}), kChosen, 3},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.selection)) + "/" + std::to_string(c.columns) +
                 " from " + std::to_string(c.start));
    RecordingFixture f;
    f.console.Type(c.keys);
    int choice = c.start;
    EXPECT_EQ(RunMenu(f.interface, SmallMenu(c.selection, c.columns), false, choice), c.exit);
    EXPECT_EQ(choice, c.choice);
    // Keys left over would mean that the menu returned too early, even if the choice happened to
    // be right.
    EXPECT_TRUE(f.console.ScriptDone());
    EXPECT_EQ(f.interface.OpenWindows(), 0);
  }
}

TEST(Menu, MultiColumnMenusLayItemsOutInRows) {
  RecordingFixture f;
  f.console.Type(Keys({kEnter}));
  int choice = 4;
  // Item 4 is the second item of the second row, so the bar belongs at column 23, row 7. Keep is
  // true, which lets the checks read the final screen.
  RunMenu(f.interface, SmallMenu(MenuSelection::kBarKeys, 2), true, choice);
  const Screen& s = f.screen();
  // Each column is 9 wide, two blanks apart, inside a margin of 1.
  EXPECT_EQ(s.At(10, 5).ch, 218);
  // The width is 2 columns of 9, a gap of 2, margins of 2 and edges of 2, together 24, so the box
  // ends in column 33. Five items need three rows, 6 to 8, with the bottom edge on row 9.
  EXPECT_EQ(s.At(33, 5).ch, 191);
  EXPECT_EQ(s.At(10, 9).ch, 192);
  EXPECT_EQ(TextAt(s, 12, 6, 20), " Alpha      Bravo   ");
  EXPECT_EQ(TextAt(s, 12, 7, 20), " beta       Charlie ");
  EXPECT_EQ(TextAt(s, 12, 8, 20), " Delta              ");
  EXPECT_EQ(s.At(23, 7).bg, kMagenta);
  EXPECT_EQ(s.At(12, 7).bg, kBlue);
}

TEST(Menu, PositionLabelsPrecedeTheItems) {
  struct Case {
    MenuSelection selection;
    const char* first_row;
    const char* fifth_row;
  } cases[] = {
      {MenuSelection::kLetters, "A  Alpha   ", "E  Delta   "},
      {MenuSelection::kFunctionKeys, "F1   Alpha   ", "F5   Delta   "},
  };
  for (const Case& c : cases) {
    RecordingFixture f;
    f.console.Type(Keys({kEnter}));
    // The bar starts on item 2, so row 6 shows a label outside the bar and row 7 one under it.
    int choice = 2;
    RunMenu(f.interface, SmallMenu(c.selection), true, choice);
    // The label widens the text from 9 cells to 11 for letters and to 13 for function keys. The
    // fifth row is read with the same length, so both strings of a case must be equally long.
    const int len = static_cast<int>(std::string(c.first_row).size());
    EXPECT_EQ(TextAt(f.screen(), 12, 6, len), c.first_row);
    EXPECT_EQ(TextAt(f.screen(), 12, 10, len), c.fifth_row);
    EXPECT_EQ(f.screen().At(12, 6).fg, kYellow);
    EXPECT_EQ(f.screen().At(12, 7).fg, kWhite);  // the label under the bar
  }
}

TEST(Menu, KeepLeavesTheWindowOpen) {
  RecordingFixture f;
  const Screen before = f.screen();
  f.console.Type(Keys({kDown, kEnter}));
  int choice = 1;
  EXPECT_EQ(RunMenu(f.interface, SmallMenu(MenuSelection::kBarKeys), true, choice),
            MenuExit::kChosen);
  EXPECT_EQ(f.interface.OpenWindows(), 1);
  EXPECT_EQ(TextAt(f.screen(), 12, 7, 9), " Bravo   ");
  EXPECT_EQ(f.screen().At(12, 7).bg, kMagenta);
  // A kept window is the caller's to close; closing it brings back the screen from before the
  // menu.
  f.interface.CloseWindow();
  EXPECT_SCREEN_EQ(f.screen(), before);
}

TEST(Menu, BoxStylesDrawTheirEdgesAndShadows) {
  struct Case {
    int style;
    Key corner;
    bool shadow;
  } cases[] = {{0, ' ', false}, {1, 218, false}, {2, 201, false}, {3, 214, false},
               {4, 213, false}, {6, 218, true},  {7, 201, true},  {9, 213, true}};
  // The shadowed styles 6, 7 and 9 have the corners of 1, 2 and 4, five lower.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    RecordingFixture f;
    for (int y = 1; y <= kRows; ++y)
      f.screen().PutText(1, y, kYellow, kGreen, std::string(80, '.'));
    f.console.Type(Keys({kEnter}));
    Menu m = SmallMenu(MenuSelection::kBarKeys);
    m.box_style = c.style;
    int choice = 1;
    RunMenu(f.interface, m, true, choice);
    const Screen& s = f.screen();
    EXPECT_EQ(s.At(10, 5).ch, c.corner);
    EXPECT_EQ(s.At(10, 5).bg, kBlue);
    EXPECT_EQ(s.At(22, 11).bg, kBlue);
    // The shadow: the column left of the box and the row under it.
    for (const auto& [x, y] : {std::pair{9, 6}, std::pair{9, 12}, std::pair{15, 12}}) {
      // A shadow only recolours the cells: the dot stays, while yellow on green turns to light
      // grey on black.
      EXPECT_EQ(s.At(x, y).bg, c.shadow ? kBlack : kGreen);
      EXPECT_EQ(s.At(x, y).fg, c.shadow ? kLightGrey : kYellow);
      EXPECT_EQ(s.At(x, y).ch, '.');
    }
    // The shadow starts one row below the top edge, so the cell beside the corner keeps its green.
    EXPECT_EQ(s.At(9, 5).bg, kGreen);
  }
}

TEST(Menu, WindowIsMovedOntoTheScreen) {
  RecordingFixture f;
  f.console.Type(Keys({kEnter}));
  Menu m = SmallMenu(MenuSelection::kBarKeys);
  m.left = 75;
  m.top = 22;
  int choice = 1;
  RunMenu(f.interface, m, true, choice);
  // The box is 13 by 7 cells. From (75, 22) it would reach column 87 and row 28, so it moves back
  // until it ends at (80, 25), which puts its corner at (68, 19).
  EXPECT_EQ(f.screen().At(68, 19).ch, 218);
  EXPECT_EQ(f.screen().At(80, 25).ch, 217);
}

}  // namespace
}  // namespace ui
