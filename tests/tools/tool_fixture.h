// A terminal for the tools' screen tests: a scripted console that also
// keeps a snapshot of the screen (and the number of open windows) every time
// the marker key (F9 unless changed) is read, whether through GetKey or straight from the
// keyboard, so a test can look at a screen while it waits. The prompt
// settings are the ones the program runs with.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/screen_printer.h"
#include "ui/headless_console.h"
#include "ui/terminal.h"

namespace tools::testing {

class SnapshotConsole final : public ui::Console {
 public:
  explicit SnapshotConsole(bool colours) : inner_(colours) {}

  void Type(std::string_view keys) { inner_.Type(keys); }
  bool ScriptDone() const { return inner_.ScriptDone(); }
  void set_marker(ui::Key marker) { marker_ = marker; }
  void set_terminal(const ui::Terminal* term) { term_ = term; }

  struct Shot {
    ui::Screen screen;
    int windows;
  };
  const std::vector<Shot>& shots() const { return shots_; }

  void Present(const ui::Screen& screen) override {
    inner_.Present(screen);
    shown_ = screen;
  }
  std::optional<ui::Key> ReadKey(int timeout_ms) override {
    const std::optional<ui::Key> key = inner_.ReadKey(timeout_ms);
    if (key && *key == marker_) shots_.push_back({shown_, term_ ? term_->OpenWindows() : 0});
    return key;
  }
  void DropTypeAhead() override { inner_.DropTypeAhead(); }
  void Bell() override { inner_.Bell(); }
  bool HasColours() const override { return inner_.HasColours(); }

 private:
  ui::HeadlessConsole inner_;
  ui::Screen shown_;
  ui::Key marker_ = ui::kF9;  // does nothing in the tools' fields and editors
  const ui::Terminal* term_ = nullptr;
  std::vector<Shot> shots_;
};

// The n characters of row y from column x.
inline std::string Cells(const ui::Screen& s, int x, int y, int n) {
  return s.RowText(y).substr(static_cast<std::size_t>(x - 1), static_cast<std::size_t>(n));
}

struct ToolFixture {
  explicit ToolFixture(bool colours = true) : console(colours) {
    console.set_terminal(&term);
    ui::PromptSettings& p = term.settings().prompt;
    p.filler = ' ';
    p.first_key_erases = true;
    p.empty_number_invalid = true;
  }
  ui::Screen& screen() { return term.screen(); }
  const ui::Screen& shot(int i) const {
    return console.shots().at(static_cast<std::size_t>(i)).screen;
  }
  int shots() const { return static_cast<int>(console.shots().size()); }
  int windows_at(int i) const { return console.shots().at(static_cast<std::size_t>(i)).windows; }
  // Puts the clock where a reseed from it gives `seed`.
  void SeedClockAt(std::uint32_t seed) {
    clock.Set(std::chrono::system_clock::time_point(std::chrono::microseconds(seed)));
  }

  SnapshotConsole console;
  ui::ManualClock clock;
  ui::RecordingSound sound;
  ui::RandomSource random{12345};
  ui::Terminal term{console, clock, sound, random};
};

}  // namespace tools::testing
