/*
 * Builds the engine that the database tests run on and gives them the views they check: a screen
 * held in arrays, the error log as lines, and raw file bytes. The constructor wires in the fakes
 * and then starts the engine.
 */
#include "tests/db/engine_harness.h"

namespace db_test {

RecordingDisplay::RecordingDisplay() { rows.fill(std::string(80, ' ')); }

void RecordingDisplay::Beep(int frequency_hz, int duration_ms) {
  beeps.emplace_back(frequency_hz, duration_ms);
}

void RecordingDisplay::PutText(int column, int row, std::string_view text, int foreground,
                               int background) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int x = column - 1 + static_cast<int>(i);
    // Clipped per character, so text running past column 80 is cut and not wrapped.
    if (row < 1 || row > 25 || x < 0 || x >= 80) continue;
    rows[row - 1][x] = text[i];
    colours[row - 1][x] = foreground * 16 + background;
  }
}

void RecordingDisplay::MoveCursor(int column, int row) {
  cursor_column = column;
  cursor_row = row;
}

EngineHarness::EngineHarness() {
  engine.Display = &display;
  engine.Clock = &log_clock;
  engine.AvailableMemory = [] { return std::uint64_t{1} << 30; };
  engine.ExitProgram = db::testing::ThrowProgramEnded;
  // Last, because a failing start already uses the display, clock and exit set above.
  db::StartEngine(engine);
}

std::vector<std::string> EngineHarness::LogLines() const {
  const auto bytes = memory.Contents("MORVANE.ERR");
  if (!bytes) return {};
  std::vector<std::string> lines;
  std::string line;
  for (std::uint8_t byte : *bytes) {
    if (byte == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += static_cast<char>(byte);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::uint8_t> EngineHarness::FileBytes(const std::string& name) const {
  return memory.Contents(name).value_or(std::vector<std::uint8_t>{});
}

std::vector<std::uint8_t> Record(std::size_t size, std::uint8_t fill) {
  std::vector<std::uint8_t> record(size, fill);
  // Live records start with a zero link, so Record(40, 9) is 4 zeros and 36 nines.
  for (int i = 0; i < 4 && i < static_cast<int>(size); ++i) record[i] = 0;
  return record;
}

}  // namespace db_test
