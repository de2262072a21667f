// Helpers of the service tests: key scripts written as lists of key codes,
// screen text read back by position, and a fixture that keeps a copy of the
// screen as it was at every key.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/terminal_fixture.h"

namespace ui::testing {

// The key codes as a script for HeadlessConsole::Type; text may be mixed in
// through the string overload.
inline std::string Keys(std::initializer_list<int> keys) {
  std::string script;
  for (const int key : keys) script += static_cast<char>(key);
  return script;
}

// len cells of row y from column x, as code page 437 bytes.
inline std::string TextAt(const Screen& screen, int x, int y, int len) {
  return screen.RowText(y).substr(static_cast<std::size_t>(x - 1), static_cast<std::size_t>(len));
}

struct RecordingFixture : TerminalFixture {
  RecordingFixture() {
    term.SetKeyHook([this](Key&) { screens.push_back(term.screen()); });
  }
  // The screen as it was when the n-th key (0-based) was read.
  std::vector<Screen> screens;
};

}  // namespace ui::testing
