// The runtime error report and the trap's two windows.
#include "app/trap_report.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(TrapReport, LinesOfTheReportFile) {
  ReportText text;
  FormatTrapReport("Sagekeep 6.01", {{12, 4660}, 204}, text);
  const std::string rule(48, '=');
  const std::string expected = rule + "\n" +
                               "    Problem developed while using: Sagekeep 6.01\n"
                               "\n"
                               "    Address = 12:4660\n"
                               "    Code    = 204\n"
                               "\n"
                               "    Please upload this file to:\n"
                               "      The Morvane Keep BBS (503) 555-0142\n"
                               "      300/1200/2400 baud, 8-N-1\n"
                               "      On line 24 hours a day, 7 days a week\n"
                               "\n"
                               "      or\n"
                               "\n"
                               "    Write to:\n"
                               "      Morvane Products\n"
                               "      P.O. Box 1789\n"
                               "      Lakeport, OR 97301\n"
                               "\n"
                               "    Thank you for your support!\n" +
                               rule + "\n";
  EXPECT_EQ(text.view(), expected);
}

TEST(TrapReport, NumbersHaveNoLeadingZerosOrBlanks) {
  ReportText text;
  FormatTrapReport("X", {{0, 7}, 2}, text);
  // The search text runs from the indent to the end of each line, so a blank or zero added to
  // either number would break the match.
  EXPECT_NE(text.view().find("    Address = 0:7\n    Code    = 2\n"), std::string_view::npos);
  // The widest values: 4294967295 is the largest unsigned 32-bit number and 65535 the largest
  // 16-bit one, and no digit may be cut off.
  FormatTrapReport("X", {{4294967295u, 65535}, 65535}, text);
  EXPECT_NE(text.view().find("    Address = 4294967295:65535\n    Code    = 65535\n"),
            std::string_view::npos);
}

TEST(TrapReport, AddressSplitsAtSixtyFourKilobytes) {
  // The upper 16 bits become the segment and the lower 16 the offset, so 0x12345678 gives 0x1234
  // and 0x5678.
  const FailureAddress a = SplitAddress(0x12345678);
  EXPECT_EQ(a.segment, 0x1234u);
  EXPECT_EQ(a.offset, 0x5678u);
  const FailureAddress low = SplitAddress(0xFFFF);
  EXPECT_EQ(low.segment, 0u);
  EXPECT_EQ(low.offset, 0xFFFFu);
}

TEST(TrapReport, ReportFileName) {
  ReportName name;
  MakeReportName("Sagekeep 6.01", name);
  EXPECT_EQ(name.view(), "Sagekeep 6.01.ERR");
  // Checked apart from the view, which carries its own length: c_str() depends on a terminating
  // zero right after the extension.
  EXPECT_EQ(std::string(name.c_str()), "Sagekeep 6.01.ERR");
}

// One expected line of a window: its row, its exact text including padding blanks, and the
// foreground colour of its first cell.
struct Line {
  int row;
  std::string text;
  int fg;
};

void ExpectCentred(const ui::Screen& s, const Line& line, int bg) {
  // Screen columns count from 1 but the string from RowText counts from 0, hence x - 1 below. The
  // 15 characters of " Press any key " give x = 40 - 7 = 33, so they must fill columns 33 to 47.
  const int x = 40 - static_cast<int>(line.text.size()) / 2;
  EXPECT_EQ(s.RowText(line.row).substr(static_cast<std::size_t>(x - 1), line.text.size()),
            line.text)
      << line.row;
  EXPECT_EQ(s.At(x, line.row).fg, line.fg) << line.row;
  EXPECT_EQ(s.At(x, line.row).bg, bg) << line.row;
}

TEST(TrapWindow, BlackWindowNamesTheReportFile) {
  ui::Screen s;
  // A marker outside the window; the last check finds it untouched.
  s.PutText(1, 1, ui::kRed, ui::kGreen, std::string(80, 'x'));
  const ScreenArea area = DrawTrapWindow(s, {{1, 2}, 200}, "Sagekeep 6.01.ERR", true);
  EXPECT_EQ(area.x1, 10);
  EXPECT_EQ(area.y1, 8);
  EXPECT_EQ(area.x2, 70);
  EXPECT_EQ(area.y2, 21);
  EXPECT_EQ(s.At(10, 8).ch, 201);  // double border
  EXPECT_EQ(s.At(70, 21).ch, 188);
  EXPECT_EQ(s.At(11, 9).bg, ui::kBlack);
  // The texts of rows 9 to 11 are padded to 34 characters each, so centring gives all three the
  // same left edge, 40 - 17 = 23.
  const Line kLines[] = {
      {8, " Morvane Faultward ", ui::kYellow},
      {9, "A small problem has developed. The", ui::kLightCyan},
      {10, "information has been written to a ", ui::kLightCyan},
      {11, "file called:                      ", ui::kLightCyan},
      {13, "Sagekeep 6.01.ERR", ui::kWhite},
      {15, "Please upload this information to:", ui::kLightMagenta},
      {16, "The Morvane Keep BBS (503) 555-0142", ui::kYellow},
      {17, "300/1200/2400 baud, 8-N-1", ui::kYellow},
      {18, "On line 24 hours a day, 7 days a week", ui::kYellow},
      {20, "Your support is greatly appreciated!", ui::kLightCyan},
      {21, " Press any key ", ui::kWhite},
  };
  for (const Line& line : kLines) ExpectCentred(s, line, ui::kBlack);
  EXPECT_EQ(s.RowText(13).find("Address"), std::string::npos);
  EXPECT_EQ(s.At(1, 1).ch, 'x');
}

TEST(TrapWindow, RedWindowShowsTheAddressAndCodeWithAShadow) {
  ui::Screen s;
  // A screen full of x's, red on green, lets the shadow be told from the background: it changes
  // the colours but keeps the characters.
  for (int y = 1; y <= 25; ++y) s.PutText(1, y, ui::kRed, ui::kGreen, std::string(80, 'x'));
  const ScreenArea area = DrawTrapWindow(s, {{17, 51234}, 204}, "Sagekeep 6.01.ERR", false);
  // The returned area includes the shadow: the box spans columns 10 to 70 and rows 8 to 20, and
  // the shadow adds column 9 and row 21.
  EXPECT_EQ(area.x1, 9);
  EXPECT_EQ(area.y2, 21);
  EXPECT_EQ(s.At(10, 8).ch, 213);  // style 4
  EXPECT_EQ(s.At(70, 20).ch, 190);
  EXPECT_EQ(s.At(11, 9).bg, ui::kRed);
  // The shadow: left of the box and under it, light grey on black.
  EXPECT_EQ(s.At(9, 9).ch, 'x');
  EXPECT_EQ(s.At(9, 9).fg, ui::kLightGrey);
  EXPECT_EQ(s.At(9, 9).bg, ui::kBlack);
  EXPECT_EQ(s.At(30, 21).bg, ui::kBlack);
  // The shadow is the box moved one column left and one row down, so the cells at (70, 21) and (9,
  // 8) keep their green.
  EXPECT_EQ(s.At(70, 21).bg, ui::kGreen);
  EXPECT_EQ(s.At(9, 8).bg, ui::kGreen);
  // The two blanks before Address and Code count in the centring: the 20 characters of row 13
  // start at column 30, the 12 of row 14 at column 34.
  const Line kLines[] = {
      {8, " Morvane Faultward ", ui::kYellow},
      {9, "A small problem has developed. Please", ui::kLightCyan},
      {10, "jot down the following numbers and   ", ui::kLightCyan},
      {11, "call us at the number below:         ", ui::kLightCyan},
      {13, "  Address = 17:51234", ui::kWhite},
      {14, "  Code = 204", ui::kWhite},
      {16, "The Morvane Keep BBS (503) 555-0142", ui::kYellow},
      {19, "Your support is greatly appreciated!", ui::kLightCyan},
      {20, " Press any key ", ui::kWhite},
  };
  for (const Line& line : kLines) ExpectCentred(s, line, ui::kRed);
  EXPECT_EQ(s.RowText(13).find("ERR"), std::string::npos);
}

}  // namespace
}  // namespace app
