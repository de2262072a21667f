/*
 * Tests the drawing operations of Screen directly, with no console or keys. Each test draws on a
 * fresh Screen and reads back characters, colours or the cursor. Coordinates passed to Screen are
 * 1-based, while offsets into RowText strings are 0-based, so column 78 is offset 77. The last
 * test checks the screen comparison that other tests use for their failure messages.
 */
#include "ui/screen.h"

#include <gtest/gtest.h>

#include "tests/support/screen_printer.h"

namespace ui {
namespace {

TEST(Screen, PutTextClipsAtColumn80AndKeepsCursor) {
  Screen s;
  s.MoveCursor(3, 4);
  s.PutText(78, 1, kYellow, kBlue, "ABCDEF");
  // Three of the six letters fit in columns 78 to 80; the blank before them is column 77.
  EXPECT_EQ(s.RowText(1).substr(76), " ABC");
  EXPECT_EQ(s.At(80, 1).fg, kYellow);
  EXPECT_EQ(s.At(80, 1).bg, kBlue);
  EXPECT_EQ(s.cursor().x, 3);
  EXPECT_EQ(s.cursor().y, 4);
}

TEST(Screen, CentringRules) {
  Screen s;
  s.PutCentred(2, kWhite, kBlack, "ABCD");  // 40 - 4 div 2 = 38
  EXPECT_EQ(s.RowText(2).substr(37, 4), "ABCD");
  s.PutCentred(3, kWhite, kBlack, "ABC");  // 40 - 1 = 39
  EXPECT_EQ(s.RowText(3).substr(38, 3), "ABC");
  s.PutBetween(11, 20, 4, kWhite, kBlack, "XY");  // width 10: (10-2)/2 = 4
  EXPECT_EQ(s.RowText(4).substr(14, 2), "XY");
}

TEST(Screen, BoxStyles) {
  // Expected character codes for the top left corner, horizontal edge, vertical edge and bottom
  // right corner.
  struct Case {
    int style;
    std::uint8_t tl, h, v, br;
  };
  // Styles 1 to 4 select line-drawing sets; 0 gives blanks, and 42 is used as the character
  // itself, '*'.
  for (const Case& c :
       {Case{1, 218, 196, 179, 217}, Case{2, 201, 205, 186, 188}, Case{3, 214, 196, 186, 189},
        Case{4, 213, 205, 179, 190}, Case{0, ' ', ' ', ' ', ' '}, Case{42, '*', '*', '*', '*'}}) {
    Screen s;
    s.PutText(3, 3, kWhite, kBlack, "X");
    s.DrawBox(1, 1, 5, 5, kWhite, kBlue, c.style);
    EXPECT_EQ(s.At(1, 1).ch, c.tl) << c.style;
    EXPECT_EQ(s.At(3, 1).ch, c.h) << c.style;
    EXPECT_EQ(s.At(1, 3).ch, c.v) << c.style;
    EXPECT_EQ(s.At(5, 5).ch, c.br) << c.style;
    EXPECT_EQ(s.At(3, 3).ch, 'X') << "DrawBox leaves the inside";
    // Has to come after the check of the X, because the filled box blanks the inside.
    s.DrawFilledBox(1, 1, 5, 5, kWhite, kBlue, c.style);
    EXPECT_EQ(s.At(3, 3).ch, ' ');
    EXPECT_EQ(s.At(3, 3).bg, kBlue);
  }
}

TEST(Screen, HorizontalLineStyles) {
  struct Case {
    int style;
    std::uint8_t ch;
  };
  // Besides the single (196) and double (205) styles, a number such as 5, 10 or 223 is drawn as
  // that character code.
  for (const Case& c :
       {Case{0, ' '}, Case{1, 196}, Case{3, 196}, Case{6, 196}, Case{8, 196}, Case{2, 205},
        Case{4, 205}, Case{7, 205}, Case{9, 205}, Case{5, 5}, Case{10, 10}, Case{223, 223}}) {
    Screen s;
    s.DrawHorizLine(2, 4, 1, kWhite, kBlack, c.style);
    EXPECT_EQ(s.At(3, 1).ch, c.ch) << c.style;
    EXPECT_EQ(s.At(5, 1).ch, ' ');
  }
}

TEST(Screen, AreasClipAndRecolour) {
  Screen s;
  s.PutText(1, 1, kWhite, kBlack, "HELLO");
  s.RecolourArea(1, 1, 2, 1, kRed, kGreen);
  EXPECT_EQ(s.At(1, 1).ch, 'H');
  EXPECT_EQ(s.At(2, 1).fg, kRed);
  EXPECT_EQ(s.At(3, 1).fg, kWhite);
  s.ClearArea(79, 25, 200, 30, kWhite, kBlue);  // off the edge: no fault
  EXPECT_EQ(s.At(80, 25).bg, kBlue);
  // Moves the two-row area down by one: HELLO goes from row 1 to row 2 and row 1 is left blank.
  s.ScrollDown(1, 1, 5, 2);
  EXPECT_EQ(s.RowText(2).substr(0, 5), "HELLO");
  EXPECT_EQ(s.RowText(1).substr(0, 5), "     ");
}

TEST(Screen, FailedComparisonNamesOnlyTheRowsThatDiffer) {
  Screen expected;
  expected.PutText(1, 3, kYellow, kBlue, "Hello");
  Screen actual = expected;
  // Uses the colours of an untouched screen, so row 7 differs in text alone; the recolouring below
  // makes row 3 differ in colours alone.
  actual.PutText(1, 7, kLightGrey, kBlack, "stray");
  actual.RecolourArea(1, 3, 1, 3, kRed, kBlue);

  const ::testing::AssertionResult result =
      ui::testing::ScreensEqual("actual", "expected", actual, expected);
  ASSERT_FALSE(result);
  const std::string message = result.message();
  // Each cell is two hex digits, foreground then background: 41 is red on blue, and E1 the
  // unchanged yellow on blue.
  EXPECT_NE(message.find("row  3 colours: |41E1"), std::string::npos) << message;
  EXPECT_NE(message.find("row  7 text:    |stray"), std::string::npos) << message;
  EXPECT_EQ(message.find("row  3 text"), std::string::npos) << message;
  EXPECT_EQ(message.find("row  7 colours"), std::string::npos) << message;
  EXPECT_EQ(message.find("row  1 "), std::string::npos) << message;
  EXPECT_TRUE(ui::testing::ScreensEqual("a", "b", expected, expected));
}

}  // namespace
}  // namespace ui
