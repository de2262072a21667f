#include "app/fatal_display.h"

#include "app/termination_signals.h"

namespace app {

void TerminalFatalDisplay::Beep(int frequency_hz, int duration_ms) {
  interface_.Play({{frequency_hz, duration_ms}});
}

void TerminalFatalDisplay::PutText(int column, int row, std::string_view text, int foreground,
                                   int background) {
  interface_.screen().PutText(column, row, foreground, background, text);
  interface_.Refresh();
}

void TerminalFatalDisplay::MoveCursor(int column, int row) {
  interface_.screen().MoveCursor(column, row);
  interface_.Refresh();
}

// The engine is failing here: the usual way of ending on a request (closing
// the database from inside the key wait) would re-enter this very path. The
// request ends the wait instead, and the failure handler then closes the
// files as after a key; the grace alarm is no longer needed for it.
void TerminalFatalDisplay::WaitKey() {
  interface_.SetTerminationCheck(nullptr);
  for (;;) {
    if (end_requested_ && end_requested_()) {
      BeginOrderlyTermination();
      return;
    }
    if (interface_.PollKeyDirect(ui::kIdlePollMs)) return;
  }
}

void TerminalFatalDisplay::RestoreTerminal() {
  if (restore_terminal_) restore_terminal_();
}

}  // namespace app
