#include "app/fatal_display.h"

namespace app {

void TerminalFatalDisplay::Beep(int frequency_hz, int duration_ms) {
  terminal_.Play({{frequency_hz, duration_ms}});
}

void TerminalFatalDisplay::PutText(int column, int row, std::string_view text, int foreground,
                                   int background) {
  terminal_.screen().PutText(column, row, foreground, background, text);
  terminal_.Refresh();
}

void TerminalFatalDisplay::MoveCursor(int column, int row) {
  terminal_.screen().MoveCursor(column, row);
  terminal_.Refresh();
}

// The engine is failing here: closing the database for a request to end the
// program could fail again inside this very path. Such a request is left to
// the grace alarm while the message waits.
void TerminalFatalDisplay::WaitKey() {
  terminal_.SetTerminationCheck(nullptr);
  terminal_.ReadKeyDirect();
}

void TerminalFatalDisplay::RestoreTerminal() {
  if (restore_terminal_) restore_terminal_();
}

}  // namespace app
