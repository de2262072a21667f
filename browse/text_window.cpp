/*
 * Prints lines down a band of screen rows; once the bottom row is reached, output stays there, on
 * the row the last scroll freed.
 */
#include "browse/text_window.h"

namespace browse {

void TextWindow::Clear() {
  screen_.ClearArea(1, top_, ui::kColumns, bottom_, ui::kWhite, ui::kBlack);
  row_ = top_;
}

void TextWindow::WriteLine(std::string_view text, int fg, int bg) {
  screen_.PutText(1, row_, fg, bg, text);
  if (row_ < bottom_) {
    ++row_;
  } else {
    ScrollUp(bg);
  }
}

void TextWindow::ScrollUp(int bg) {
  // Top to bottom, so that each row is copied before it is overwritten.
  for (int y = top_; y < bottom_; ++y) {
    for (int x = 1; x <= ui::kColumns; ++x) screen_.Set(x, y, screen_.At(x, y + 1));
  }
  screen_.ClearRow(bottom_, ui::kWhite, bg);
}

}  // namespace browse
