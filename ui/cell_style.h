// How a screen cell's PC colours are shown on a terminal of a given colour
// depth. Terminal colour numbers follow the ANSI order (0 black, 1 red,
// 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white; + 8 bright), which
// is also the curses order.
#pragma once

#include <cstdint>

#include "ui/screen.h"

namespace ui {

enum class ColourDepth : std::uint8_t {
  kMonochrome,  // no colours: attributes only
  kEight,       // bright foregrounds become bold, bright backgrounds plain
  kSixteen,
};

struct CellLook {
  int fg = -1;  // terminal colour numbers; -1 in monochrome
  int bg = -1;
  bool bold = false;
  bool reverse = false;
  bool operator==(const CellLook&) const = default;
};

// The terminal colour for PC colour 0–15 (the red and blue bits swap places).
int TerminalColour(int pc_colour);

// Colour depths: PC colours as they are (sixteen), or folded to eight with
// bold for bright foregrounds. Monochrome: reverse video for cells on any
// background but black, bold for bright foregrounds.
CellLook LookOf(std::uint8_t fg, std::uint8_t bg, ColourDepth depth);

}  // namespace ui
