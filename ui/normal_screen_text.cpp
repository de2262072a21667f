/*
 * Settles first how many rows are worth writing, then walks each row cell by cell and emits a
 * colour sequence only where the look changes. Nothing is kept between calls, and the text is
 * returned, not written out.
 */
#include "ui/normal_screen_text.h"

#include <algorithm>

#include "text/cp437.h"

namespace ui {
namespace {

// The foreground does not count, as these glyphs draw no ink; a blue space keeps its row.
bool IsBlankOnBlack(const Cell& cell) {
  return (cell.ch == ' ' || cell.ch == 0 || cell.ch == 0xFF) && cell.bg == kBlack;
}

int LastRowToWrite(const Screen& screen) {
  for (int y = kRows; y >= 1; --y) {
    for (int x = 1; x <= kColumns; ++x) {
      if (!IsBlankOnBlack(screen.At(x, y))) return y;
    }
  }
  return 0;
}

// The leading 0 stops bold or reverse lingering from the look before. A negative colour adds no
// code: fg 12 on bg 1 gives 94 and 41.
std::string Sgr(const CellLook& look) {
  std::string sgr = "\x1b[0";
  if (look.bold) sgr += ";1";
  if (look.reverse) sgr += ";7";
  if (look.fg >= 0) sgr += ";" + std::to_string(look.fg < 8 ? 30 + look.fg : 90 + look.fg - 8);
  if (look.bg >= 0) sgr += ";" + std::to_string(look.bg < 8 ? 40 + look.bg : 100 + look.bg - 8);
  return sgr + "m";
}

}  // namespace

std::string NormalScreenText(const Screen& screen, bool utf8, ColourDepth depth) {
  std::string text;
  // Down to the row above the cursor at least, so that the shell's prompt
  // comes where the screen left its cursor (row 23 under every stop screen).
  const int last_row =
      std::max(LastRowToWrite(screen), std::clamp(screen.cursor().y, 1, kRows) - 1);
  for (int y = 1; y <= last_row; ++y) {
    CellLook current;
    // The row before ended with attributes reset, so column 1 must send its look even if that
    // equals a default CellLook.
    bool styled = false;
    for (int x = 1; x <= kColumns; ++x) {
      const Cell& cell = screen.At(x, y);
      const CellLook look = LookOf(cell.fg, cell.bg, depth);
      if (!styled || look != current) {
        text += Sgr(look);
        current = look;
        styled = true;
      }
      text += utf8 ? text::Cp437ToUtf8(std::string(1, static_cast<char>(cell.ch)))
                   : std::string(1, text::Cp437ToAscii(cell.ch));
    }
    text += "\x1b[0m\n";
  }
  return text;
}

}  // namespace ui
