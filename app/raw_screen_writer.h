// Draws part of a Screen on a terminal with plain escape sequences written
// straight to its file descriptor: for the runtime error trap, which may
// run in a signal handler and cannot use the terminal library. Only
// async-signal-safe calls are made; nothing is taken from the heap.
#pragma once

#include "ui/cell_style.h"
#include "ui/screen.h"

namespace app {

struct RawTerminal {
  int fd = -1;     // output; -1: no terminal, nothing is drawn or awaited
  int in_fd = -1;  // keyboard
  ui::ColourDepth depth = ui::ColourDepth::kSixteen;
  bool unicode = true;  // UTF-8 glyphs; otherwise 7-bit stand-ins
};

// Writes the cells of the rectangle (x1, y1)–(x2, y2).
void WriteScreenArea(const RawTerminal& terminal, const ui::Screen& screen, int x1, int y1, int x2,
                     int y2);
// Clears the whole terminal to the default colours.
void ClearRawTerminal(const RawTerminal& terminal);
void SetRawCursorVisible(const RawTerminal& terminal, bool visible);
// Waits for one key and drops the rest of its escape sequence; returns at
// once when the terminal is gone.
void WaitRawKey(const RawTerminal& terminal);

}  // namespace app
