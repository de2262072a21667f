/*
 * Keeps the whole script in one queue of ints, so that keys, idle reads and the hang-up stay in
 * order. Negative values are markers and values from kTypedAhead up are keys typed ahead; ReadKey
 * and DropTypeAhead take them from the front.
 */
#include "testing/headless_console.h"

#include "ui/key_decoder.h"

namespace ui {

void HeadlessConsole::Type(std::string_view keys) {
  // Without the unsigned cast a byte of 255 could become -1, which is kIdleMarker.
  for (char c : keys) script_.push_back(static_cast<unsigned char>(c));
}

void HeadlessConsole::TypeAhead(std::string_view keys) {
  for (char c : keys) script_.push_back(kTypedAhead + static_cast<unsigned char>(c));
}

void HeadlessConsole::Press(Key key) { script_.push_back(key); }

void HeadlessConsole::TypeText(std::string_view text) {
  KeyDecoder decoder;
  for (const char c : text) decoder.FeedChar(static_cast<unsigned char>(c));
  decoder.Expire();
  while (const std::optional<Key> key = decoder.Next()) script_.push_back(*key);
}

void HeadlessConsole::Idle(int polls) {
  for (int i = 0; i < polls; ++i) script_.push_back(kIdleMarker);
}

void HeadlessConsole::HangUp() { script_.push_back(kHangUpMarker); }

void HeadlessConsole::Present(const Screen& screen) {
  shown_ = screen;
  ++presents_;
}

std::optional<Key> HeadlessConsole::ReadKey(int /*timeout_ms*/) {
  // The marker takes effect once it is at the front; whatever was queued behind it is thrown away.
  if (!gone_ && !script_.empty() && script_.front() == kHangUpMarker) {
    script_.clear();
    gone_ = true;
  }
  if (script_.empty()) {
    // Empty polls 1 to 1000 answer "no key" and the next one throws; a real key sets the count
    // back, an idle marker does not.
    if (++empty_polls_ > kPollsBeforeGivingUp) throw ScriptExhausted{};
    return std::nullopt;
  }
  const int next = script_.front();
  script_.pop_front();
  if (next == kIdleMarker) return std::nullopt;
  empty_polls_ = 0;
  return static_cast<Key>(next >= kTypedAhead ? next - kTypedAhead : next);
}

// Type-ahead in a script is what the test meant to type later, so only the
// idle markers and the keys typed ahead at the front are dropped.
void HeadlessConsole::DropTypeAhead() {
  while (!script_.empty() && (script_.front() == kIdleMarker || script_.front() >= kTypedAhead)) {
    script_.pop_front();
  }
}

}  // namespace ui
