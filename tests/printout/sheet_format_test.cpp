/*
 * Pins down how the formatting helpers treat a column width. Text is padded or cut to fit, while a
 * number wider than its column spills over with its digits intact.
 */
#include "printout/sheet_format.h"

#include <gtest/gtest.h>

namespace printout {
namespace {

TEST(SheetFormat, RightAlignedPadsAndCutsTexts) {
  EXPECT_EQ(RightAligned("7", 2), " 7");
  EXPECT_EQ(RightAligned("", 2), "  ");
  EXPECT_EQ(RightAligned("123", 2), "12");
}

TEST(SheetFormat, NumbersAreNeverCut) {
  EXPECT_EQ(Decimal(7), "7");
  EXPECT_EQ(Decimal(-40, 4), " -40");
  EXPECT_EQ(Decimal(100000000, 8), "100000000");
  EXPECT_EQ(Decimal(179982, 8), "  179982");
}

// Rounding comes before padding, and -0.2 must give 0 without a minus sign. 1e20 lies beyond a
// 64-bit integer and must still be written in full.
TEST(SheetFormat, WholeNumbersRoundHalvesAwayFromZero) {
  EXPECT_EQ(WholeNumber(1549.5, 6), "  1550");
  EXPECT_EQ(WholeNumber(-2.5, 3), " -3");
  EXPECT_EQ(WholeNumber(2.4, 0), "2");
  EXPECT_EQ(WholeNumber(-0.2, 2), " 0");
  EXPECT_EQ(WholeNumber(100000000000.0, 12), "100000000000");
  EXPECT_EQ(WholeNumber(1e20, 0), "100000000000000000000");
}

// Only a blank starts a new word: letters after an apostrophe, a hyphen or a digit stay small.
TEST(SheetFormat, ProperCase) {
  EXPECT_EQ(ProperCase("bOB the  bold"), "Bob The  Bold");
  EXPECT_EQ(ProperCase("o'neil mc-coy 2nd"), "O'neil Mc-coy 2nd");
  EXPECT_EQ(ProperCase(""), "");
}

}  // namespace
}  // namespace printout
