// A terminal fixture for the service tests that keeps a copy of the screen
// as it was at every key.
#pragma once

#include <vector>

#include "tests/support/interface_fixture.h"

namespace ui::testing {

struct RecordingFixture : InterfaceFixture {
  RecordingFixture() {
    interface.SetKeyHook([this](Key&) { screens.push_back(interface.screen()); });
  }
  // The screen as it was when the n-th key (0-based) was read.
  std::vector<Screen> screens;
};

}  // namespace ui::testing
