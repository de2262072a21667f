/*
 * Checks how PC colour numbers become terminal colours, and what look a pair of colours gets at
 * each colour depth. The first test fixes the number mapping on which the expected looks of the
 * second are built.
 */
#include "ui/cell_style.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(CellStyle, PcColoursInTerminalOrder) {
  // The PC counts blue as 1 and red as 4, the terminal the other way round, so these two bits
  // swap: 3 becomes 6, while 5 stays. The bright bit, 8, is kept, so 9 becomes 12.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(TerminalColour(pc), expected[pc]) << pc;
}

TEST(CellStyle, LookAtEachDepth) {
  struct Case {
    std::uint8_t fg, bg;
    ColourDepth depth;
    CellLook look;
  };
  // With eight colours a bright foreground becomes its dark colour plus the first flag: yellow is
  // 11 in sixteen colours, and 3 with the flag here. A bright background just loses its
  // brightness, 9 to 1. In monochrome both colours are -1, and black on light grey sets the second
  // flag.
  const Case cases[] = {
      {kYellow, kBlue, ColourDepth::kSixteen, {11, 4, false, false}},
      {kLightGrey, kBlack, ColourDepth::kSixteen, {7, 0, false, false}},
      {kWhite, kLightRed, ColourDepth::kSixteen, {15, 9, false, false}},
      {kYellow, kBlue, ColourDepth::kEight, {3, 4, true, false}},
      {kBrown, kBlue, ColourDepth::kEight, {3, 4, false, false}},
      {kWhite, kLightRed, ColourDepth::kEight, {7, 1, true, false}},
      {kBlack, kLightGrey, ColourDepth::kMonochrome, {-1, -1, false, true}},
      {kWhite, kBlack, ColourDepth::kMonochrome, {-1, -1, true, false}},
      {kLightGrey, kBlack, ColourDepth::kMonochrome, {-1, -1, false, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookOf(c.fg, c.bg, c.depth), c.look)
        << int(c.fg) << " on " << int(c.bg) << " depth " << int(c.depth);
  }
}

}  // namespace
}  // namespace ui
