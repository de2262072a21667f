// The 80×25 text screen that everything draws into. Columns 1–80, rows 1–25,
// colours 0–15 (the PC text palette). Drawing is clipped to the screen: a
// call with coordinates outside it draws only the part that falls inside.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

// The PC text colours.
enum Colour : std::uint8_t {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15
};

struct Cell {
  std::uint8_t ch = ' ';  // code page 437 byte
  std::uint8_t fg = kLightGrey;
  std::uint8_t bg = kBlack;
  bool operator==(const Cell&) const = default;
};

enum class CursorShape : std::uint8_t { kNormal, kBlock };

struct Cursor {
  int x = 1;
  int y = 1;
  CursorShape shape = CursorShape::kNormal;
  bool visible = true;
  bool operator==(const Cursor&) const = default;
};

class Screen {
 public:
  Screen();

  // Cell access; coordinates outside the screen give a blank cell / no-op.
  const Cell& At(int x, int y) const;
  void Set(int x, int y, Cell cell);

  // Row y as 80 code page 437 bytes (tests read the screen back this way).
  std::string RowText(int y) const;

  // Writes text from (x, y), at most to column 80; the cursor does not move.
  void PutText(int x, int y, int fg, int bg, std::string_view text);
  // Writes text starting at column 40 − len div 2.
  void PutCentred(int y, int fg, int bg, std::string_view text);
  // Writes text centred between columns x1 and x2.
  void PutBetween(int x1, int x2, int y, int fg, int bg, std::string_view text);
  // Blanks a rectangle; x2 over 80 counts as 80.
  void ClearArea(int x1, int y1, int x2, int y2, int fg, int bg);
  void ClearRow(int y, int fg, int bg);
  // Changes colours only.
  void RecolourArea(int x1, int y1, int x2, int y2, int fg, int bg);
  // Box outline: style 0 blank, 1 single, 2 double, 3 double sides with single
  // top/bottom, 4 single sides with double top/bottom, else that character.
  void DrawBox(int x1, int y1, int x2, int y2, int fg, int bg, int style);
  // DrawBox, and the inside blanked.
  void DrawFilledBox(int x1, int y1, int x2, int y2, int fg, int bg, int style);
  // The shadow of the box (x1, y1)–(x2, y2): column x1 − 1 from row y1 + 1 to
  // y2 + 1, and row y2 + 1 from column x1 to x2 − 1, turned light grey on black.
  void DrawShadow(int x1, int y1, int x2, int y2);
  // Style 0 blank, 1/3/6/8 a single line, 5 and 10–255 that character, else
  // a double line.
  void DrawHorizLine(int x1, int x2, int y, int fg, int bg, int style);
  // Moves the rectangle's contents down one row; the top row is blanked in
  // the colours of the cell it held.
  void ScrollDown(int x1, int y1, int x2, int y2);

  const Cursor& cursor() const { return cursor_; }
  void set_cursor(const Cursor& cursor) { cursor_ = cursor; }
  void MoveCursor(int x, int y);
  void HideCursor() { cursor_.visible = false; }
  // Shows the normal (underline) cursor.
  void ShowCursor();
  void SetCursorShape(CursorShape shape) { cursor_.shape = shape; }

  bool operator==(const Screen&) const = default;

 private:
  std::array<Cell, kColumns * kRows> cells_;
  Cursor cursor_;
};

}  // namespace ui
