/*
 * Keeps one screen in memory, which drawing changes and Refresh shows. Key reads go through
 * NextKey, which serves typed-ahead keys before asking the console; GetKey adds the idle and key
 * hooks. Windows form a stack: opening one saves the cells beneath and closing puts them back, so
 * the newest must be closed first.
 */
#include "ui/interface.h"

#include <algorithm>

namespace ui {

Interface::Interface(Console& console, os::Clock& clock, Sound& sound)
    : console_(console), clock_(clock), sound_(sound) {}

void Interface::Refresh() { console_.Present(screen_); }

void Interface::Delay(int ms) {
  if (termination_check_) termination_check_();
  Refresh();
  clock_.Sleep(ms);
}

std::optional<Key> Interface::NextKey(int timeout_ms) {
  if (termination_check_) termination_check_();
  if (!typed_ahead_.empty()) {
    const Key key = typed_ahead_.front();
    typed_ahead_.pop_front();
    return key;
  }
  const std::optional<Key> key = console_.ReadKey(timeout_ms);
  if (!key && console_.InputGone()) {
    if (termination_check_) termination_check_();
    // ReadKey no longer waits once the input is gone, so this sleep is what keeps the loops of
    // GetKey and ReadKeyDirect from spinning.
    clock_.Sleep(timeout_ms);
  }
  return key;
}

Key Interface::GetKey() {
  for (;;) {
    // Running the hook before Refresh lets whatever it draws appear in the same round. A queued
    // key skips it.
    if (idle_hook_ && typed_ahead_.empty()) idle_hook_();
    Refresh();
    if (const std::optional<Key> key = NextKey(kIdlePollMs)) {
      Key result = *key;
      if (key_hook_) key_hook_(result);
      return result;
    }
  }
}

Key Interface::ReadKeyDirect() {
  Refresh();
  for (;;) {
    if (const std::optional<Key> key = NextKey(kIdlePollMs)) return *key;
  }
}

std::optional<Key> Interface::PollKeyDirect(int timeout_ms) {
  Refresh();
  return NextKey(timeout_ms);
}

bool Interface::KeyPressed() {
  if (!typed_ahead_.empty()) {
    // A queued key bypasses NextKey, so the check has to be run here.
    if (termination_check_) termination_check_();
    return true;
  }
  Refresh();
  if (const std::optional<Key> key = NextKey(0)) {
    typed_ahead_.push_back(*key);
    return true;
  }
  return false;
}

void Interface::FlushKeyboard() {
  typed_ahead_.clear();
  console_.DropTypeAhead();
}

bool Interface::OpenWindow(int x1, int y1, int x2, int y2, int fg, int bg, int style) {
  if (windows_.size() >= static_cast<std::size_t>(kMaxWindows)) {
    RefuseWindow();
    return false;
  }
  const bool shadow = style >= 5 && style <= 9;
  // The shadow lies one column to the left and one row below. A box (10, 5)–(20, 8) in style 7
  // saves columns 9–20 and rows 5–9, then draws style 2.
  SavedWindow saved{x1 - (shadow ? 1 : 0), y1, x2, y2 + (shadow ? 1 : 0), {}, screen_.cursor()};
  for (int y = saved.y1; y <= saved.y2; ++y) {
    for (int x = saved.x1; x <= saved.x2; ++x) saved.cells.push_back(screen_.At(x, y));
  }
  windows_.push_back(std::move(saved));
  screen_.DrawFilledBox(x1, y1, x2, y2, fg, bg, shadow ? style - 5 : style);
  if (shadow) screen_.DrawShadow(x1, y1, x2, y2);
  return true;
}

void Interface::CloseWindow() {
  if (windows_.empty()) return;
  const SavedWindow& saved = windows_.back();
  std::size_t i = 0;
  for (int y = saved.y1; y <= saved.y2; ++y) {
    // The cells come back in the order OpenWindow stored them, row by row; the two loops must stay
    // alike.
    for (int x = saved.x1; x <= saved.x2; ++x) screen_.Set(x, y, saved.cells[i++]);
  }
  screen_.set_cursor(saved.cursor);
  windows_.pop_back();
}

// With every window slot taken there is no room to save the screen under a
// message window, so the refusal is written over row 25 and the row put back.
void Interface::RefuseWindow() {
  std::vector<Cell> row;
  for (int x = 1; x <= kColumns; ++x) row.push_back(screen_.At(x, kRows));
  const Cursor cursor = screen_.cursor();
  screen_.ClearRow(kRows, kWhite, kRed);
  screen_.PutCentred(kRows, kWhite, kRed, "Max Windows Exceeded");
  screen_.HideCursor();
  console_.Bell();
  // This read refreshes first, which shows the message, and runs no idle or key hook while the row
  // is borrowed.
  ReadKeyDirect();
  for (int x = 1; x <= kColumns; ++x) screen_.Set(x, kRows, row[static_cast<std::size_t>(x - 1)]);
  screen_.set_cursor(cursor);
}

void Interface::SaveScreen(int n) {
  if (n >= 1 && n <= kSavedScreens) saved_screens_[static_cast<std::size_t>(n - 1)] = screen_;
}

void Interface::RestoreScreen(int n) {
  if (n < 1 || n > kSavedScreens) return;
  const auto& saved = saved_screens_[static_cast<std::size_t>(n - 1)];
  // The buffer is copied, not emptied, so it can be restored again until DisposeScreen.
  if (saved) screen_ = *saved;
}

void Interface::DisposeScreen(int n) {
  if (n >= 1 && n <= kSavedScreens) saved_screens_[static_cast<std::size_t>(n - 1)].reset();
}

Key Interface::MessageBox(int x, int y, int fg, int bg, int style, std::string_view text) {
  const bool opened = OpenWindow(x, y, x + static_cast<int>(text.size()) + 1, y + 2, fg, bg, style);
  screen_.PutText(x + 1, y + 1, fg, bg, text);
  const Key key = GetKey();
  // A refused window is not on the stack; closing regardless would take down an older one.
  if (opened) CloseWindow();
  return key;
}

}  // namespace ui
