// A scripted console that keeps a snapshot of the screen (and the number
// of open windows) every time the marker key (F9 unless changed) is read,
// whether through GetKey or straight from the keyboard, so that a test can
// look at a screen while it waits.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/headless_console.h"
#include "ui/terminal.h"

namespace ui::testing {

class SnapshotConsole final : public Console {
 public:
  explicit SnapshotConsole(bool colours) : inner_(colours) {}

  void Type(std::string_view keys) { inner_.Type(keys); }
  bool ScriptDone() const { return inner_.ScriptDone(); }
  void set_marker(Key marker) { marker_ = marker; }
  void set_terminal(const Terminal* term) { term_ = term; }

  struct Shot {
    Screen screen;
    int windows;
  };
  const std::vector<Shot>& shots() const { return shots_; }

  void Present(const Screen& screen) override {
    inner_.Present(screen);
    shown_ = screen;
  }
  std::optional<Key> ReadKey(int timeout_ms) override {
    const std::optional<Key> key = inner_.ReadKey(timeout_ms);
    if (key && *key == marker_) shots_.push_back({shown_, term_ ? term_->OpenWindows() : 0});
    return key;
  }
  bool InputGone() const override { return inner_.InputGone(); }
  void DropTypeAhead() override { inner_.DropTypeAhead(); }
  void Bell() override { inner_.Bell(); }
  bool HasColours() const override { return inner_.HasColours(); }

 private:
  HeadlessConsole inner_;
  Screen shown_;
  Key marker_ = kF9;  // a key that fields, editors and lists ignore
  const Terminal* term_ = nullptr;
  std::vector<Shot> shots_;
};

}  // namespace ui::testing
