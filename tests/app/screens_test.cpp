// The fixed screens: banner, status line and clock, farewell.
#include <gtest/gtest.h>

#include "app/banner.h"
#include "app/farewell_screen.h"
#include "app/status_line.h"
#include "ui/screen.h"

namespace app {
namespace {

using ui::Screen;

// Blanks inside the text stay: "  ab c  " has its first character at index 2 and its last at 5,
// giving the 4 characters "ab c". A row of blanks returns early, since substr would throw on npos.
std::string Trimmed(const std::string& row) {
  const std::size_t first = row.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

// The colours of the first cell of `text` on row y, which must be there.
ui::Cell CellOf(const Screen& screen, int y, const std::string& text) {
  // RowText is indexed from 0 and At counts columns from 1, hence the + 1 below.
  const std::size_t at = screen.RowText(y).find(text);
  EXPECT_NE(at, std::string::npos) << text;
  return screen.At(static_cast<int>(at) + 1, y);
}

// Row 3 is filled beforehand to prove that old text and its green background are overwritten, and
// row 6 to prove that drawing stops at row 5. 0xCD is the double horizontal line of the PC
// character set.
TEST(Banner, FillsRowsOneToFiveAndNothingElse) {
  Screen screen;
  screen.PutText(1, 6, ui::kRed, ui::kGreen, "untouched");
  screen.PutText(1, 3, ui::kRed, ui::kGreen, std::string(80, 'x'));
  DrawBanner(screen);
  EXPECT_EQ(screen.RowText(1), std::string(80, '\xCD'));
  EXPECT_EQ(screen.RowText(5), std::string(80, '\xCD'));
  EXPECT_EQ(screen.RowText(2).find("THE SAGEKEEP V6.01"), 30u);  // centred: column 40 − 18/2
  EXPECT_EQ(Trimmed(screen.RowText(4)), "-= Morvane Products =-");
  EXPECT_EQ(CellOf(screen, 2, "THE").fg, ui::kYellow);
  EXPECT_EQ(CellOf(screen, 4, "-=").fg, ui::kLightMagenta);
  EXPECT_EQ(screen.At(40, 3).fg, ui::kLightCyan);
  EXPECT_EQ(screen.At(1, 3).ch, ' ');  // the x's are gone
  for (int y = 1; y <= 5; ++y) {
    for (int x = 1; x <= 80; ++x) EXPECT_EQ(screen.At(x, y).bg, ui::kBlack);
  }
  EXPECT_EQ(screen.RowText(6).substr(0, 9), "untouched");
}

// The two calls share row 24: the status line draws the labels and the name, then the clock adds
// only the time. Indexes into the row are one less than the columns, so "Database: " starts in
// column 5, the name in 16 and "Time:" in 59. The time begins with a blank in column 65, which
// puts its first digit in 66.
TEST(StatusLine, ShowsTheDatabaseFileWithoutItsDirectoryAndTheClock) {
  Screen screen;
  screen.PutText(1, 24, ui::kRed, ui::kGreen, std::string(80, 'x'));
  DrawStatusLine(screen, "campaigns/old/WORLD.DAT");
  DrawClock(screen, " 2:05:09 p.m.");
  EXPECT_EQ(screen.RowText(23), std::string(80, '\xC4'));
  EXPECT_EQ(screen.RowText(25), std::string(80, '\xC4'));
  const std::string row = screen.RowText(24);
  EXPECT_EQ(row.substr(4, 10), "Database: ");
  EXPECT_EQ(row.substr(15, 10), "WORLD.DAT ");
  EXPECT_EQ(row.substr(58, 19), "Time:  2:05:09 p.m.");
  EXPECT_EQ(screen.At(5, 24).fg, ui::kYellow);
  EXPECT_EQ(screen.At(16, 24).fg, ui::kLightCyan);
  EXPECT_EQ(screen.At(59, 24).fg, ui::kYellow);
  EXPECT_EQ(screen.At(66, 24).fg, ui::kLightCyan);
  EXPECT_EQ(screen.At(1, 24).bg, ui::kBlack);
}

// One spelling whether the name was typed (upper-cased by the field) or
// picked from the chooser (the file's own case), decoded as the chooser
// shows it.
TEST(StatusLine, NamesTheDatabaseInCapitalsHoweverItWasChosen) {
  const struct {
    const char* database_name;
    const char* shown;
  } kCases[] = {
      {"CAMP.DAT", "CAMP.DAT"},
      {"/home/ref/camp.DAT", "CAMP.DAT"},
      {"\xC3\x9Cn\xC3\xAF.DAT", "\x9AN\x8B.DAT"},  // Üï in the PC character set
  };
  // In the last case nine UTF-8 bytes become seven cells. Ü and n come out as capitals, while ï
  // keeps its PC code 0x8B.
  for (const auto& c : kCases) {
    Screen screen;
    DrawStatusLine(screen, c.database_name);
    EXPECT_EQ(Trimmed(screen.RowText(24).substr(15, 20)), c.shown) << c.database_name;
  }
}

// After the name when there is room before "Time: " (a name picked from the
// chooser can be long).
TEST(StatusLine, MarksAReadOnlyDatabase) {
  // The name has 43 cells, columns 16 to 58. With 26 letters, ".DAT", a blank and the 11
  // characters of the mark, 42 are used and one stays free before "Time:". One letter more would
  // fill all 43, so the mark is left out whole and not cut short.
  const struct {
    std::string database_name;
    std::string shown;  // columns 16-58
  } kCases[] = {
      {"CAMP.DAT", "CAMP.DAT (read-only)"},
      {std::string(26, 'A') + ".DAT", std::string(26, 'A') + ".DAT (read-only)"},
      {std::string(27, 'A') + ".DAT", std::string(27, 'A') + ".DAT"},
  };
  for (const auto& c : kCases) {
    Screen screen;
    DrawStatusLine(screen, c.database_name, true);
    const std::string row = screen.RowText(24);
    EXPECT_EQ(Trimmed(row.substr(15, 43)), c.shown) << c.database_name;
    EXPECT_EQ(row.substr(58, 5), "Time:");
    const std::size_t mark = row.find("(read-only)");
    // The longest name carries no mark, so the colour is checked only where one was found.
    if (mark != std::string::npos) {
      EXPECT_EQ(screen.At(static_cast<int>(mark) + 1, 24).fg, ui::kLightRed);
    }
  }
}

// The gap between the labels is part of the expected text: an empty name must not pull "Time:" to
// the left.
TEST(StatusLine, NoDatabaseLeavesTheNameEmpty) {
  Screen screen;
  DrawStatusLine(screen, "");
  EXPECT_EQ(Trimmed(screen.RowText(24)),
            "Database:                                             Time:");
}

// Row 1 is filled and the cursor hidden first, so the screen has to clear the one and bring back
// the other.
TEST(FarewellScreen, DrawsTheBoxAndLeavesTheCursorBelowIt) {
  Screen screen;
  screen.PutText(1, 1, ui::kRed, ui::kGreen, std::string(80, 'x'));
  screen.HideCursor();
  ShowFarewellScreen(screen);
  EXPECT_EQ(Trimmed(screen.RowText(1)), "");
  EXPECT_EQ(screen.At(15, 4).ch, 218);
  EXPECT_EQ(screen.At(65, 20).ch, 217);
  // 195 and 180 are the tees that join the rule in row 8 to the sides. Between columns 15 and 65
  // lie 49 cells, the width used for the rule and for cutting the text lines out of the box.
  EXPECT_EQ(screen.At(15, 8).ch, 195);
  EXPECT_EQ(screen.At(65, 8).ch, 180);
  EXPECT_EQ(screen.RowText(8).substr(15, 49), std::string(49, '\xC4'));
  const struct {
    int row;
    const char* text;
    int fg;
  } kLines[] = {
      {5, "Thank you for using", ui::kWhite},
      {6, "The Sagekeep", ui::kLightRed},
      {7, "Version 6.01 - October 1, 1989", ui::kLightGrey},
      {9, "If you found any bugs or have any", ui::kWhite},
      {10, "comments, please call or write:", ui::kWhite},
      {13, "-= Morvane Products =-", ui::kLightMagenta},
  };
  for (const auto& line : kLines) {
    EXPECT_EQ(Trimmed(screen.RowText(line.row).substr(15, 49)), line.text);
    EXPECT_EQ(CellOf(screen, line.row, line.text).fg, line.fg) << line.text;
  }
  EXPECT_EQ(CellOf(screen, 21, "The Sagekeep is").fg, ui::kLightGrey);
  // Text goes on below the box in rows 21 and 22, so row 23 is the first place where the cursor
  // does not stand on it.
  EXPECT_EQ(screen.cursor().x, 1);
  EXPECT_EQ(screen.cursor().y, 23);
  EXPECT_TRUE(screen.cursor().visible);
  EXPECT_NE(Trimmed(screen.RowText(22)), "");
}

}  // namespace
}  // namespace app
