// A fresh engine on memory files with a recording display, a fixed clock and
// an exit that throws ProgramEnded instead of ending the test.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/engine.h"
#include "db/fatal_display.h"
#include "os/clock.h"
#include "testing/faulty_file_system.h"
#include "testing/manual_clock.h"
#include "testing/memory_file_system.h"
#include "tests/support/program_end.h"

namespace db_test {

using db::testing::ProgramEnded;

class RecordingDisplay : public db::FatalDisplay {
 public:
  RecordingDisplay();
  void Beep(int frequency_hz, int duration_ms) override;
  void PutText(int column, int row, std::string_view text, int foreground, int background) override;
  void MoveCursor(int column, int row) override;
  void WaitKey() override { ++keys_waited; }
  void RestoreTerminal() override { ++restored; }

  // Row `row` (1-25) as 80 bytes.
  const std::string& Row(int row) const { return rows[row - 1]; }

  std::vector<std::pair<int, int>> beeps;
  std::array<std::string, 25> rows;
  std::array<std::array<int, 80>, 25> colours{};  // foreground * 16 + background
  int cursor_column = 0;
  int cursor_row = 0;
  int keys_waited = 0;
  int restored = 0;
};

struct EngineHarness {
  EngineHarness();

  // Runs `action`; true when it ended the program (its status in
  // last_status).
  template <typename Action>
  bool EndsProgram(Action&& action) {
    const std::optional<int> status = db::testing::EndStatusOf(static_cast<Action&&>(action));
    if (status) last_status = *status;
    return status.has_value();
  }

  // The lines of MORVANE.ERR, or nothing when it was not written.
  std::vector<std::string> LogLines() const;
  std::vector<std::uint8_t> FileBytes(const std::string& name) const;

  os::MemoryFileSystem memory;
  os::FaultyFileSystem faulty{memory};
  RecordingDisplay display;
  // The time the engine stamps in its error log.
  os::ManualClock log_clock{os::FromLocalTime({1990, 3, 3, 14, 5, 9})};
  db::Engine engine{faulty};
  int last_status = -1;
};

std::vector<std::uint8_t> Record(std::size_t size, std::uint8_t fill);

}  // namespace db_test
