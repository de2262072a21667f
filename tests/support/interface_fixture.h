// An Interface over a scripted console with a clock that stands still: the
// common base of the screen tests.
#pragma once

#include "os/random_source.h"
#include "testing/headless_console.h"
#include "testing/manual_clock.h"
#include "testing/recording_sound.h"
#include "tests/support/screen_printer.h"
#include "ui/interface.h"

namespace ui::testing {

struct InterfaceFixture {
  explicit InterfaceFixture(bool colours = true) : console(colours) {}
  HeadlessConsole console;
  os::ManualClock clock;
  RecordingSound sound;
  os::RandomSource random{12345};
  Interface interface { console, clock, sound };
  Screen& screen() { return interface.screen(); }
};

}  // namespace ui::testing
