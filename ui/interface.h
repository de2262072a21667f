// The text-mode interface that every screen works through: the screen and
// the console it is shown on, the window and screen stacks, the keyboard
// with its hooks, pauses on the clock, the speaker and the service settings.
// The console is the real terminal (or a test's headless one); this is what
// the program's screens make of it. One Interface lives for the whole run;
// tests make their own over a HeadlessConsole.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "os/clock.h"
#include "ui/console.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/sound.h"

namespace ui {

inline constexpr int kMaxWindows = 10;
inline constexpr int kSavedScreens = 10;
// Longest wait for a key between two calls of the idle hook.
inline constexpr int kIdlePollMs = 100;

using KeyHook = std::function<void(Key&)>;
using IdleHook = std::function<void()>;
using TerminationCheck = std::function<void()>;

class Interface {
 public:
  Interface(Console& console, os::Clock& clock, Sound& sound);

  Screen& screen() { return screen_; }
  Console& console() { return console_; }
  os::Clock& clock() { return clock_; }
  Sound& sound() { return sound_; }
  InterfaceSettings& settings() { return settings_; }
  bool IsColourScreen() const { return console_.HasColours(); }

  // Sends the screen to the console.
  void Refresh();
  // Refresh, then a real-time pause.
  void Delay(int ms);
  void Play(const std::vector<Tone>& sequence) { sound_.Play(sequence); }

  // One key through the hooks: while none is ready the idle hook runs (at
  // least every kIdlePollMs); the key then passes through the key hook,
  // which may change it.
  Key GetKey();
  // One key straight from the keyboard: no idle hook, no key hook.
  Key ReadKeyDirect();
  // The same, waiting at most timeout_ms; nullopt when no key came.
  std::optional<Key> PollKeyDirect(int timeout_ms);
  // True once the terminal's input has ended for good (Console::InputGone).
  bool InputGone() const { return console_.InputGone(); }
  // True when a key is waiting (it stays waiting).
  bool KeyPressed();
  // Drops every key typed ahead.
  void FlushKeyboard();
  void SetKeyHook(KeyHook hook) { key_hook_ = std::move(hook); }
  void SetIdleHook(IdleHook hook) { idle_hook_ = std::move(hook); }
  // Runs at every poll of every key read (GetKey, ReadKeyDirect and
  // KeyPressed alike, hooks or not) and before every Delay, so that a
  // request from outside to end the program is acted on wherever it waits;
  // it may end the program. A terminal whose input has gone is such a
  // request too: a read that finds the input gone runs the check at once.
  // Should the check not end the program (none installed), every such read
  // still takes its full time, so a wait never spins.
  void SetTerminationCheck(TerminationCheck check) { termination_check_ = std::move(check); }

  // Saves the area (with a shadow's cells) and the cursor, then draws a
  // filled box; styles 5–9 draw style − 5 with a shadow. False, after telling
  // the user "Max Windows Exceeded", when kMaxWindows are open already.
  bool OpenWindow(int x1, int y1, int x2, int y2, int fg, int bg, int style);
  // Restores the newest window's area and cursor; nothing when none is open.
  void CloseWindow();
  int OpenWindows() const { return static_cast<int>(windows_.size()); }

  // Whole-screen copies with the cursor, in buffers 1–10 (others ignored).
  void SaveScreen(int n);
  void RestoreScreen(int n);
  void DisposeScreen(int n);

  // A window (x, y)–(x + len + 1, y + 2) with text at (x + 1, y + 1); waits for
  // one key through GetKey, closes the window and returns the key.
  Key MessageBox(int x, int y, int fg, int bg, int style, std::string_view text);

 private:
  struct SavedWindow {
    int x1, y1, x2, y2;
    std::vector<Cell> cells;
    Cursor cursor;
  };
  std::optional<Key> NextKey(int timeout_ms);
  void RefuseWindow();

  Console& console_;
  os::Clock& clock_;
  Sound& sound_;
  Screen screen_;
  InterfaceSettings settings_;
  std::deque<Key> typed_ahead_;
  KeyHook key_hook_;
  IdleHook idle_hook_;
  TerminationCheck termination_check_;
  std::vector<SavedWindow> windows_;
  std::array<std::optional<Screen>, kSavedScreens> saved_screens_;
};

}  // namespace ui
