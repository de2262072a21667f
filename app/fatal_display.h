// The database engine's fatal path drawn with the interface services: its
// message window straight onto the screen, its beep on the speaker, its key
// read without hooks.
#pragma once

#include <functional>

#include "db/fatal_display.h"
#include "ui/interface.h"

namespace app {

class TerminalFatalDisplay final : public db::FatalDisplay {
 public:
  // `restore_terminal` leaves full-screen mode (keeping the screen readable);
  // `end_requested` tells whether the program has been asked to end (a
  // termination signal, the terminal gone). Either may be empty.
  TerminalFatalDisplay(ui::Interface& interface, std::function<void()> restore_terminal,
                       std::function<bool()> end_requested = {})
      : interface_(interface),
        restore_terminal_(std::move(restore_terminal)),
        end_requested_(std::move(end_requested)) {}

  void Beep(int frequency_hz, int duration_ms) override;
  void PutText(int column, int row, std::string_view text, int foreground, int background) override;
  void MoveCursor(int column, int row) override;
  // Waits for a key; a request to end the program counts as the key, so
  // that the failure handler's save and close still runs.
  void WaitKey() override;
  void RestoreTerminal() override;

 private:
  ui::Interface& interface_;
  std::function<void()> restore_terminal_;
  std::function<bool()> end_requested_;
};

}  // namespace app
