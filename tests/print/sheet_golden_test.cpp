// The whole printout, written to its file and compared byte for byte with
// files made by hand from the sheet's layout.
#include <gtest/gtest.h>

#include "printout/sheet_printout.h"
#include "tests/print/print_fixture.h"

namespace print::testing {
namespace {

namespace fs = std::filesystem;

// The clock stays at the time the fixture sets, and the golden sheet carries that date and time.
// The one Enter after the destination accepts the offered name BARTHOLO.
TEST_F(PrintTest, FullCharacterWrittenToItsFileMatchesTheGoldenSheet) {
  EXPECT_FALSE(Print(FullCharacter(), kToFile + "\r"));
  EXPECT_EQ(ReadBytes(dir_.path() / "BARTHOLO.PRN"), GoldenFile("BARTHOLO.PRN"));
  EXPECT_EQ(dir_.Listing(), "BARTHOLO.PRN") << "no temporary file is left";
}

TEST_F(PrintTest, NearlyEmptyCharacterMatchesTheGoldenSheet) {
  // AL.PRN is dated differently from the fixture's clock, so the time is set before Print.
  clock_.Set(os::FromLocalTime({2009, 12, 31, 0, 0, 0}));
  EXPECT_FALSE(Print(NearlyEmptyCharacter(), kToFile + "\r"));
  EXPECT_EQ(ReadBytes(dir_.path() / "AL.PRN"), GoldenFile("AL.PRN"));
}

TEST_F(PrintTest, SheetIsDatedAndTimedWhenItIsPrinted) {
  // A minute passes with every key: the dialogs end on the next day.
  clock_.Set(os::FromLocalTime({2026, 3, 7, 23, 58, 30}));
  // The script has three keys, "F" and two Enters, so 23:58:30 plus three minutes gives 0:01:30 on
  // the 8th. A time taken when the dialogs opened would still show the 7th.
  interface_.SetKeyHook([this](ui::Key&) { clock_.Advance(60'000); });
  EXPECT_FALSE(Print(NearlyEmptyCharacter(), kToFile + "\r"));
  const std::string text = ReadBytes(dir_.path() / "AL.PRN");
  // The line ends on both sides tie the match to a whole line, so its indent and the 21 blanks
  // between the two fields are checked too. The hour after midnight prints as 0, not 12.
  const std::string line6 = "\r\n" + std::string(12, ' ') + "Date: 03/08/26" +
                            std::string(21, ' ') + "Time:  0:01:30 a.m.\r\n";
  EXPECT_NE(text.find(line6), std::string::npos) << text.substr(0, 400);
}

TEST_F(PrintTest, ProgressBoxNamesTheCharacterAndStays) {
  EXPECT_FALSE(Print(FullCharacter(), kToFile + "\r"));
  // This is the screen after Print has returned. Print found no window open, so the box is left on
  // the screen as plain contents.
  const ui::Screen& s = interface_.screen();
  EXPECT_EQ(TextAt(s, 20, 9, 1), "\xDA");
  EXPECT_EQ(TextAt(s, 60, 17, 1), "\xD9");
  EXPECT_EQ(TextAt(s, 26, 11, 29), "Printing character sheet for:");
  EXPECT_EQ(s.At(26, 11).fg, ui::kLightCyan);
  // The name has 30 characters and covers columns 25 to 54, inside a box that ends at column 60.
  EXPECT_EQ(TextAt(s, 25, 13, 30), "Bartholomew the Unready of Esk");
  EXPECT_EQ(s.At(25, 13).fg, ui::kWhite);
  EXPECT_EQ(TextAt(s, 33, 15, 15), "[ Please wait ]");
  EXPECT_EQ(s.At(33, 15).fg, ui::kLightMagenta);
  EXPECT_FALSE(s.cursor().visible);
}

}  // namespace
}  // namespace print::testing
