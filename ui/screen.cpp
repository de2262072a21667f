#include "ui/screen.h"

#include <algorithm>

namespace ui {
namespace {

bool OnScreen(int x, int y) { return x >= 1 && x <= kColumns && y >= 1 && y <= kRows; }

std::uint8_t Colour4(int c) { return static_cast<std::uint8_t>(c & 0x0F); }

struct BoxGlyphs {
  std::uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

BoxGlyphs GlyphsFor(int style) {
  switch (style) {
    case 0:
      return {' ', ' ', ' ', ' ', ' ', ' '};
    case 1:
      return {218, 191, 192, 217, 196, 179};
    case 2:
      return {201, 187, 200, 188, 205, 186};
    case 3:
      return {214, 183, 211, 189, 196, 186};
    case 4:
      return {213, 184, 212, 190, 205, 179};
    default: {
      const auto c = static_cast<std::uint8_t>(style);
      return {c, c, c, c, c, c};
    }
  }
}

}  // namespace

Screen::Screen() { cells_.fill(Cell{}); }

const Cell& Screen::At(int x, int y) const {
  static const Cell kOutside{};
  if (!OnScreen(x, y)) return kOutside;
  return cells_[static_cast<std::size_t>((y - 1) * kColumns + (x - 1))];
}

void Screen::Set(int x, int y, Cell cell) {
  if (OnScreen(x, y)) cells_[static_cast<std::size_t>((y - 1) * kColumns + (x - 1))] = cell;
}

std::string Screen::RowText(int y) const {
  std::string row;
  row.reserve(kColumns);
  for (int x = 1; x <= kColumns; ++x) row += static_cast<char>(At(x, y).ch);
  return row;
}

void Screen::PutText(int x, int y, int fg, int bg, std::string_view text) {
  for (std::size_t i = 0; i < text.size() && i < static_cast<std::size_t>(kColumns); ++i) {
    Set(x + static_cast<int>(i), y,
        Cell{static_cast<std::uint8_t>(text[i]), Colour4(fg), Colour4(bg)});
  }
}

void Screen::PutCentred(int y, int fg, int bg, std::string_view text) {
  PutText(40 - static_cast<int>(text.size()) / 2, y, fg, bg, text);
}

void Screen::PutBetween(int x1, int x2, int y, int fg, int bg, std::string_view text) {
  const int width = x2 - x1 + 1;
  PutText(x1 + (width - static_cast<int>(text.size())) / 2, y, fg, bg, text);
}

void Screen::ClearArea(int x1, int y1, int x2, int y2, int fg, int bg) {
  x2 = std::min(x2, kColumns);
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) Set(x, y, Cell{' ', Colour4(fg), Colour4(bg)});
  }
}

void Screen::ClearRow(int y, int fg, int bg) { ClearArea(1, y, kColumns, y, fg, bg); }

void Screen::RecolourArea(int x1, int y1, int x2, int y2, int fg, int bg) {
  x2 = std::min(x2, kColumns);
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (!OnScreen(x, y)) continue;
      Cell cell = At(x, y);
      cell.fg = Colour4(fg);
      cell.bg = Colour4(bg);
      Set(x, y, cell);
    }
  }
}

void Screen::DrawBox(int x1, int y1, int x2, int y2, int fg, int bg, int style) {
  const BoxGlyphs g = GlyphsFor(style);
  auto put = [&](int x, int y, std::uint8_t ch) { Set(x, y, Cell{ch, Colour4(fg), Colour4(bg)}); };
  for (int x = x1 + 1; x < x2; ++x) {
    put(x, y1, g.horizontal);
    put(x, y2, g.horizontal);
  }
  for (int y = y1 + 1; y < y2; ++y) {
    put(x1, y, g.vertical);
    put(x2, y, g.vertical);
  }
  put(x1, y1, g.top_left);
  put(x2, y1, g.top_right);
  put(x1, y2, g.bottom_left);
  put(x2, y2, g.bottom_right);
}

void Screen::DrawFilledBox(int x1, int y1, int x2, int y2, int fg, int bg, int style) {
  ClearArea(x1 + 1, y1 + 1, x2 - 1, y2 - 1, fg, bg);
  DrawBox(x1, y1, x2, y2, fg, bg, style);
}

void Screen::DrawShadow(int x1, int y1, int x2, int y2) {
  RecolourArea(x1 - 1, y1 + 1, x1 - 1, y2 + 1, kLightGrey, kBlack);
  RecolourArea(x1, y2 + 1, x2 - 1, y2 + 1, kLightGrey, kBlack);
}

void Screen::DrawHorizLine(int x1, int x2, int y, int fg, int bg, int style) {
  std::uint8_t ch = 205;
  if (style == 0) {
    ch = ' ';
  } else if (style == 1 || style == 3 || style == 6 || style == 8) {
    ch = 196;
  } else if (style == 5 || (style >= 10 && style <= 255)) {
    ch = static_cast<std::uint8_t>(style);
  }
  for (int x = x1; x <= x2; ++x) Set(x, y, Cell{ch, Colour4(fg), Colour4(bg)});
}

void Screen::ScrollDown(int x1, int y1, int x2, int y2) {
  for (int y = y2; y > y1; --y) {
    for (int x = x1; x <= x2; ++x) Set(x, y, At(x, y - 1));
  }
  for (int x = x1; x <= x2; ++x) {
    Cell cell = At(x, y1);
    cell.ch = ' ';
    Set(x, y1, cell);
  }
}

void Screen::MoveCursor(int x, int y) {
  cursor_.x = std::clamp(x, 1, kColumns);
  cursor_.y = std::clamp(y, 1, kRows);
}

void Screen::ShowCursor() {
  cursor_.visible = true;
  cursor_.shape = CursorShape::kNormal;
}

}  // namespace ui
