// The database engine's fatal path drawn with the interface services: its
// message window straight onto the screen, its beep on the speaker, its key
// read without hooks.
#pragma once

#include <functional>

#include "db/fatal_display.h"
#include "ui/terminal.h"

namespace app {

class TerminalFatalDisplay final : public db::FatalDisplay {
 public:
  // `restore_terminal` leaves full-screen mode (keeping the screen readable);
  // it may be empty.
  TerminalFatalDisplay(ui::Terminal& terminal, std::function<void()> restore_terminal)
      : terminal_(terminal), restore_terminal_(std::move(restore_terminal)) {}

  void Beep(int frequency_hz, int duration_ms) override;
  void PutText(int column, int row, std::string_view text, int foreground, int background) override;
  void MoveCursor(int column, int row) override;
  void WaitKey() override;
  void RestoreTerminal() override;

 private:
  ui::Terminal& terminal_;
  std::function<void()> restore_terminal_;
};

}  // namespace app
