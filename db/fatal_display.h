// What the fatal error path needs of the screen, the keyboard and the
// speaker. The engine draws its message window through this interface; the
// application provides it (tests record the calls).
#pragma once

#include <string_view>

namespace db {

class FatalDisplay {
 public:
  virtual ~FatalDisplay() = default;
  // A tone of `frequency_hz` for `duration_ms`.
  virtual void Beep(int frequency_hz, int duration_ms) = 0;
  // Plain text output: writes `text` (PC character set bytes, one cell each)
  // at `column`, `row` (1-based, 80 x 25) in the given text colours (0-15),
  // straight onto the screen, without saving what was under it, and shows it.
  virtual void PutText(int column, int row, std::string_view text, int foreground,
                       int background) = 0;
  virtual void MoveCursor(int column, int row) = 0;
  // Waits for one key straight from the keyboard: no hooks, no idle work.
  virtual void WaitKey() = 0;
  // Leaves full-screen mode and gives the terminal back to the shell. Called
  // just before the engine ends the program.
  virtual void RestoreTerminal() = 0;
};

}  // namespace db
