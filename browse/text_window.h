// Scrolling text output inside rows of the screen, full width: lines are
// written one after another from the top, and a line ended on the last row
// moves the window's contents up by one row.
#pragma once

#include <string_view>

#include "ui/screen.h"

namespace browse {

class TextWindow {
 public:
  // The window covers rows `top` … `bottom` (columns 1–80); output starts
  // at its top left.
  TextWindow(ui::Screen& screen, int top, int bottom)
      : screen_(screen), top_(top), bottom_(bottom), row_(top) {}

  // Blanks the window's rows (white on black) and goes back to its top left.
  void Clear();
  // Writes `text` from column 1 of the output row in fg on bg, then ends the
  // line: the next row, or on the last row the window scrolls up and the
  // freed row is blanked in white on bg.
  void WriteLine(std::string_view text, int fg, int bg);
  int row() const { return row_; }

 private:
  void ScrollUp(int bg);

  ui::Screen& screen_;
  int top_;
  int bottom_;
  int row_;
};

}  // namespace browse
