// A console for tests: keys come from a script, the screen is kept for the
// test to read back, bells are counted.
#pragma once

#include <deque>
#include <string_view>

#include "ui/console.h"

namespace ui {

class HeadlessConsole final : public Console {
 public:
  explicit HeadlessConsole(bool colours = true) : colours_(colours) {}

  // Queues keys: each byte of `keys` is one key code.
  void Type(std::string_view keys);
  // Queues keys typed ahead while the program was busy: read like the others,
  // but dropped by DropTypeAhead while they are next in the script (keys
  // queued with Type are what the test means to type later, and stay).
  void TypeAhead(std::string_view keys);
  void Press(Key key);
  // Queues what typing `text` (UTF-8) on a terminal gives: its bytes go
  // through the terminal's key decoder, so a letter beyond ASCII arrives as
  // the real console hands it over (key_decoder.h).
  void TypeText(std::string_view text);
  // Queues `polls` reads that find no key (the idle hook runs meanwhile).
  void Idle(int polls = 1);
  // Ends the input for good at this point of the script, as a terminal that
  // has gone: the keys queued before it are read, then InputGone is true.
  void HangUp();
  bool ScriptDone() const { return script_.empty(); }

  // The screen as it was last presented.
  const Screen& shown() const { return shown_; }
  int presents() const { return presents_; }
  int bells() const { return bells_; }

  void Present(const Screen& screen) override;
  // Gives the next scripted key. When the script has run out it keeps
  // answering "no key" for a while, then throws ScriptExhausted so that a
  // test whose screen waits for more keys fails instead of hanging.
  std::optional<Key> ReadKey(int timeout_ms) override;
  bool InputGone() const override { return gone_; }
  void DropTypeAhead() override;
  void Bell() override { ++bells_; }
  bool HasColours() const override { return colours_; }

  struct ScriptExhausted {};

 private:
  static constexpr int kIdleMarker = -1;
  static constexpr int kHangUpMarker = -2;
  static constexpr int kTypedAhead = 1 << 20;  // added to a key typed ahead (beyond every key)
  static constexpr int kPollsBeforeGivingUp = 1000;
  std::deque<int> script_;
  Screen shown_;
  int presents_ = 0;
  int bells_ = 0;
  int empty_polls_ = 0;
  bool colours_;
  bool gone_ = false;
};

}  // namespace ui
