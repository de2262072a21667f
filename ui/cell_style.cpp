/*
 * Turns a cell's PC colour pair into what a terminal of the given depth can show, moving into
 * attributes what the depth cannot carry as colour.
 */
#include "ui/cell_style.h"

namespace ui {

int TerminalColour(int pc_colour) {
  constexpr int kBase[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  // Bright blue, 9: 9 & 7 = 1 gives 4, and the bright bit adds 8 to make 12.
  return kBase[pc_colour & 7] + (pc_colour & 8);
}

CellLook LookOf(std::uint8_t fg, std::uint8_t bg, ColourDepth depth) {
  CellLook look;
  const bool bright_fg = (fg & 8) != 0;
  switch (depth) {
    case ColourDepth::kSixteen:
      look.fg = TerminalColour(fg & 15);
      look.bg = TerminalColour(bg & 15);
      break;
    case ColourDepth::kEight:
      look.fg = TerminalColour(fg & 7);
      look.bg = TerminalColour(bg & 7);
      look.bold = bright_fg;
      break;
    case ColourDepth::kMonochrome:
      look.reverse = (bg & 15) != kBlack;
      look.bold = bright_fg;
      break;
  }
  return look;
}

}  // namespace ui
