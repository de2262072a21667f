// A scripted console that keeps a snapshot of the screen (and the number
// of open windows) every time the marker key (F9 unless changed) is read,
// whether through GetKey or straight from the keyboard, so that a test can
// look at a screen while it waits. With every_present set it keeps every
// screen shown instead, for lines that stand only for a moment (progress
// and counts).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "testing/headless_console.h"
#include "ui/interface.h"

namespace ui::testing {

class SnapshotConsole final : public Console {
 public:
  explicit SnapshotConsole(bool colours) : inner_(colours) {}

  void Type(std::string_view keys) { inner_.Type(keys); }
  void TypeAhead(std::string_view keys) { inner_.TypeAhead(keys); }
  void Press(Key key) { inner_.Press(key); }
  bool ScriptDone() const { return inner_.ScriptDone(); }
  void set_marker(Key marker) { marker_ = marker; }
  void set_terminal(const Interface* interface) { interface_ = interface; }
  void set_every_present(bool on) { every_present_ = on; }

  struct Shot {
    Screen screen;
    int windows;
  };
  const std::vector<Shot>& shots() const { return shots_; }

  void Present(const Screen& screen) override {
    inner_.Present(screen);
    shown_ = screen;
    if (every_present_) Shoot();
  }
  std::optional<Key> ReadKey(int timeout_ms) override {
    const std::optional<Key> key = inner_.ReadKey(timeout_ms);
    if (key && *key == marker_ && !every_present_) Shoot();
    return key;
  }
  bool InputGone() const override { return inner_.InputGone(); }
  void DropTypeAhead() override { inner_.DropTypeAhead(); }
  void Bell() override { inner_.Bell(); }
  bool HasColours() const override { return inner_.HasColours(); }

 private:
  void Shoot() { shots_.push_back({shown_, interface_ ? interface_->OpenWindows() : 0}); }

  HeadlessConsole inner_;
  Screen shown_;
  Key marker_ = kF9;  // a key that fields, editors and lists ignore
  const Interface* interface_ = nullptr;
  bool every_present_ = false;
  std::vector<Shot> shots_;
};

}  // namespace ui::testing
