/*
 * Checks the text NormalScreenText makes of a screen for the normal terminal: rows padded to full
 * width, colour sequences for each depth, and line drawing as UTF-8 or plain ASCII.
 */
#include "ui/normal_screen_text.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

std::string Row(std::string_view text) {
  std::string row(text);
  row.resize(kColumns, ' ');
  return row;
}

TEST(NormalScreenText, RowsUpToTheLastNonBlankOneWithoutColours) {
  Screen screen;
  screen.PutText(1, 1, kWhite, kBlack, "Goodbye");
  screen.PutText(3, 3, kLightGrey, kBlack, "\xC9\xCD\xBB");
  // Row 2 is blank but is written, since row 3 has text; nothing follows row 3. White becomes bold
  // without colours.
  const std::string ascii = NormalScreenText(screen, false, ColourDepth::kMonochrome);
  const std::string normal = "\x1b[0m";
  const std::string bold = "\x1b[0;1m";
  EXPECT_EQ(ascii, bold + "Goodbye" + normal + Row("").substr(7) + "\x1b[0m\n" +  //
                       normal + Row("") + "\x1b[0m\n" +                           //
                       normal + "  +-+" + Row("").substr(5) + "\x1b[0m\n");
  EXPECT_NE(NormalScreenText(screen, true, ColourDepth::kMonochrome).find("╔═╗"),
            std::string::npos);
}

TEST(NormalScreenText, ColoursChangeOnlyWhereTheCellsDo) {
  Screen screen;
  screen.ClearRow(1, kYellow, kBlue);
  screen.PutText(2, 1, kLightRed, kBlue, "ab");
  const std::string sixteen = NormalScreenText(screen, true, ColourDepth::kSixteen);
  // The cells add up to a full row: 1 + 2 + 77 = 80. A new sequence appears only at the two colour
  // changes.
  EXPECT_EQ(sixteen,
            "\x1b[0;93;44m \x1b[0;91;44mab\x1b[0;93;44m" + std::string(77, ' ') + "\x1b[0m\n");
  const std::string eight = NormalScreenText(screen, true, ColourDepth::kEight);
  // With eight colours, bright yellow is made from bold and the plain 33.
  EXPECT_EQ(eight.substr(0, 12), "\x1b[0;1;33;44m");
}

TEST(NormalScreenText, BlankScreenIsNothing) {
  EXPECT_EQ(NormalScreenText(Screen{}, true, ColourDepth::kSixteen), "");
}

}  // namespace
}  // namespace ui
