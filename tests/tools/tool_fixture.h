// A terminal for the tools' screen tests, over a console that keeps a
// snapshot of the screen at every marker key (tests/support/snapshot_console.h).
// The prompt settings are the ones the program runs with.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/random_source.h"
#include "testing/manual_clock.h"
#include "testing/recording_sound.h"
#include "tests/support/screen_printer.h"
#include "tests/support/snapshot_console.h"
#include "ui/interface.h"

namespace tools::testing {

using ui::testing::SnapshotConsole;

struct ToolFixture {
  explicit ToolFixture(bool colours = true) : console(colours) {
    console.set_terminal(&interface);
    ui::PromptSettings& p = interface.settings().prompt;
    p.filler = ' ';
    p.first_key_erases = true;
    p.empty_number_invalid = true;
  }
  ui::Screen& screen() { return interface.screen(); }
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
  os::ManualClock clock;
  ui::RecordingSound sound;
  os::RandomSource random{12345};
  ui::Interface interface { console, clock, sound };
};

}  // namespace tools::testing
