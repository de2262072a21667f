// Captures the screen each time a chosen marker key passes the key hook, so
// a test can look at a screen that is waiting for a key.
#pragma once

#include <vector>

#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/terminal.h"

namespace tools::testing {

class ScreenSnapshots {
 public:
  ScreenSnapshots(ui::Terminal& term, ui::Key marker) {
    term.SetKeyHook([this, &term, marker](ui::Key& key) {
      if (key == marker) {
        shots_.push_back(term.screen());
        windows_.push_back(term.OpenWindows());
      }
    });
  }
  int size() const { return static_cast<int>(shots_.size()); }
  const ui::Screen& at(int i) const { return shots_.at(static_cast<std::size_t>(i)); }
  int windows_at(int i) const { return windows_.at(static_cast<std::size_t>(i)); }

 private:
  std::vector<ui::Screen> shots_;
  std::vector<int> windows_;
};

}  // namespace tools::testing
