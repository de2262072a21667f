// A Terminal over a scripted console with a clock that stands still: the
// common base of the screen tests.
#pragma once

#include "os/random_source.h"
#include "testing/headless_console.h"
#include "testing/manual_clock.h"
#include "testing/recording_sound.h"
#include "tests/support/screen_printer.h"
#include "ui/terminal.h"

namespace ui::testing {

struct TerminalFixture {
  explicit TerminalFixture(bool colours = true) : console(colours) {}
  HeadlessConsole console;
  os::ManualClock clock;
  RecordingSound sound;
  os::RandomSource random{12345};
  Terminal term{console, clock, sound};
  Screen& screen() { return term.screen(); }
};

}  // namespace ui::testing
