/*
 * Drives PickFromList with scripted keys and checks both its answer and the screens it drew. Keys
 * go into the fixture's console before the call, which then reads them. The fixture copies the
 * screen at every key, so screens.at(0) shows the freshly opened window and screens.back() the
 * picture just before the last key took effect. The answer is a 0-based index, or nullopt when the
 * user leaves without choosing.
 */
#include "ui/pick_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/key_script.h"
#include "tests/support/screen_text.h"
#include "tests/ui/recording_fixture.h"
#include "ui/cell_style.h"

namespace ui {
namespace {

using testing::Keys;
using testing::RecordingFixture;
using testing::TextAt;

// The pick-list settings the program gives on a colour screen.
void UseProgramSettings(Interface& interface) {
  // A reference, so that the assignments reach the interface itself and not a copy.
  PickListSettings& p = interface.settings().pick_list;
  p.rows_visible = 12;
  p.box_style = 9;
  p.box_fg = kBlue;
  p.box_bg = kLightGrey;
  p.item_fg = kBlue;
  p.item_bg = kLightGrey;
  p.bar_fg = kWhite;
  p.left_mark = 16;
  p.right_mark = 17;
}

// The longest item has 5 characters; a mark on each side makes 7 inner columns (35 to 41), and the
// edges fall on columns 34 and 42. Two items put the bottom edge on row 14. The shadow starts one
// row below the top, so column 33 is black on row 12 but still brown on row 11.
TEST(PickList, DrawsItemsWithTheMarkedBarAndRestoresTheScreen) {
  RecordingFixture f;
  UseProgramSettings(f.interface);
  for (int y = 1; y <= kRows; ++y) f.screen().PutText(1, y, kGreen, kBrown, std::string(80, '.'));
  const Screen before = f.screen();
  f.console.Type(Keys({kEsc}));
  EXPECT_EQ(PickFromList(f.interface, 34, 11, {"LPT1:", "File"}), std::nullopt);
  EXPECT_SCREEN_EQ(f.screen(), before);
  EXPECT_EQ(f.interface.OpenWindows(), 0);

  const Screen& s = f.screens.at(0);
  EXPECT_EQ(s.At(34, 11).ch, 213);  // style 4, with a shadow
  EXPECT_EQ(s.At(42, 14).ch, 190);
  EXPECT_EQ(s.At(33, 12).bg, kBlack);
  EXPECT_EQ(s.At(33, 11).bg, kBrown);
  EXPECT_EQ(TextAt(s, 35, 12, 7), "\x10LPT1:\x11");
  EXPECT_EQ(TextAt(s, 35, 13, 7), " File  ");
  EXPECT_EQ(s.At(36, 12).fg, kWhite);
  EXPECT_EQ(s.At(36, 12).bg, kBlue);
  EXPECT_EQ(s.At(35, 12).bg, kBlue);
  EXPECT_EQ(s.At(36, 13).fg, kBlue);
  EXPECT_EQ(s.At(36, 13).bg, kLightGrey);
}

TEST(PickList, TheBarStandsOutOnAMonochromeScreen) {
  // The service's own colours, and the program's changes to them on a
  // monochrome screen (only the bar's foreground).
  for (const int bar_fg : {static_cast<int>(PickListSettings{}.bar_fg), static_cast<int>(kWhite)}) {
    RecordingFixture f;
    f.interface.settings().pick_list.bar_fg = bar_fg;
    f.console.Type(Keys({kEnter}));
    EXPECT_EQ(PickFromList(f.interface, 10, 5, {"One", "Two"}), 0);
    const Cell bar = f.screens.at(0).At(12, 6);
    const Cell item = f.screens.at(0).At(12, 7);
    EXPECT_EQ(TextAt(f.screens.at(0), 12, 6, 3), "One");
    // Compares the looks after reduction to monochrome, because two different colour pairs may
    // look the same there.
    EXPECT_NE(LookOf(bar.fg, bar.bg, ColourDepth::kMonochrome),
              LookOf(item.fg, item.bg, ColourDepth::kMonochrome))
        << bar_fg;
  }
}

// The cases below hard-code positions in this list: 22 items, indexes 0 to 21. With five rows
// visible the last possible top item is 21 - 4 = 17.
const std::vector<std::string> kFruit = {
    "Apple", "Avocado", "Banana", "Blueberry", "Cherry", "Date",      "Elder", "Fig",
    "Grape", "Guava",   "Kiwi",   "Lemon",     "Lime",   "Mango",     "Melon", "Nectarine",
    "Olive", "Orange",  "Papaya", "Peach",     "1st",    " 2nd blank"};

struct ScrollCase {
  int start;
  std::string keys;
  std::optional<int> chosen;
  int top;  // the first item shown before the last key
};

TEST(PickList, KeysMoveScrollAndChoose) {
  // The list scrolls no further than needed: 'M' jumps to 13, so the top becomes 13 - 4 = 9.
  // Letters ignore case and search onward from the bar with wrap-around, so three times 'b' goes
  // 2, 3, 2. The search also skips a leading blank, so '2' finds item 21. A start beyond the list,
  // such as 30, falls back to item 0.
  const ScrollCase cases[] = {
      {0, Keys({kEnter}), 0, 0},
      {0, Keys({kDown, kDown, kEnter}), 2, 0},
      {0, Keys({kUp, kEnter}), 0, 0},
      {0, Keys({kEnd, kDown, kEnter}), 21, 17},
      {0, Keys({kEnd, kHome, kEnter}), 0, 0},
      {0, Keys({kPgDn, kEnter}), 5, 1},
      {0, Keys({kPgDn, kPgDn, kPgUp, kEnter}), 5, 5},
      {0, Keys({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kEnter}), 21, 17},
      {0, Keys({kDown, kPgUp, kEnter}), 0, 0},
      {0, Keys({'b', kEnter}), 2, 0},
      {0, Keys({'B', 'b', kEnter}), 3, 0},
      {0, Keys({'b', 'b', 'b', kEnter}), 2, 0},
      {0, Keys({'M', kEnter}), 13, 9},
      {0, Keys({'m', 'm', kEnter}), 14, 10},
      {0, Keys({'z', '9', kF1, kEnter}), 0, 0},
      {0, Keys({'2', kEnter}), 21, 17},
      {9, Keys({'g', kEnter}), 8, 5},
      {30, Keys({kEnter}), 0, 0},
      {0, Keys({kDown, kEsc}), std::nullopt, 0},
      {0, Keys({kMouseDown, kMouseDown, kMouseUp, kMouseLeftButton}), 1, 0},
      {3, Keys({kMouseRightButton}), std::nullopt, 0},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.keys);
    RecordingFixture f;
    f.interface.settings().pick_list.rows_visible = 5;
    f.console.Type(c.keys);
    EXPECT_EQ(PickFromList(f.interface, 10, 5, kFruit, 0, c.start), c.chosen);
    EXPECT_TRUE(f.console.ScriptDone());
    const Screen& s = f.screens.back();
    // RowText is a 0-based string, so offset 11 is column 12, after the edge and the left mark.
    EXPECT_EQ(s.RowText(6).substr(11, kFruit[static_cast<std::size_t>(c.top)].size()),
              kFruit[static_cast<std::size_t>(c.top)]);
    EXPECT_EQ(s.At(21, 11).ch, 196);  // five rows: the bottom edge on row 11
  }
}

TEST(PickList, TheChooseKeyComesFromTheSettings) {
  RecordingFixture f;
  f.interface.settings().pick_list.choose_key = kF10;
  f.console.Type(Keys({kDown, kEnter, kF10}));
  EXPECT_EQ(PickFromList(f.interface, 10, 5, kFruit), 1);
  // Enter would also have returned 1 here; the fully read script is what proves that it no longer
  // chooses.
  EXPECT_TRUE(f.console.ScriptDone());
}

// Width 4 plus two marks and two edges gives 8 columns. Starting at 78 they would end at 85, so
// the window moves left to 73; in the same way row 24 becomes 22.
TEST(PickList, ItemWidthCutsAndTheWindowStaysOnTheScreen) {
  RecordingFixture f;
  f.console.Type(Keys({kEnter}));
  EXPECT_EQ(PickFromList(f.interface, 78, 24, {"Blueberry", "Fig"}, 4), 0);
  const Screen& s = f.screens.at(0);
  // Eight columns wide (73–80), four rows high (22–25).
  EXPECT_EQ(s.At(73, 22).ch, 218);
  EXPECT_EQ(s.At(80, 25).ch, 217);
  EXPECT_EQ(TextAt(s, 74, 23, 6), " Blue ");
  EXPECT_EQ(TextAt(s, 74, 24, 6), " Fig  ");
}

TEST(PickList, AnEmptyListReadsNoKey) {
  RecordingFixture f;
  EXPECT_EQ(PickFromList(f.interface, 10, 5, {}), std::nullopt);
  EXPECT_TRUE(f.screens.empty());
  EXPECT_EQ(f.interface.OpenWindows(), 0);
}

}  // namespace
}  // namespace ui
