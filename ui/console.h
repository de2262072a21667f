// Where the screen is shown and keys come from: the real terminal or, in
// tests, a scripted stand-in.
#pragma once

#include <optional>

#include "ui/keys.h"
#include "ui/screen.h"

namespace ui {

class Console {
 public:
  virtual ~Console() = default;

  // Makes the terminal show `screen` (only what changed since the last call
  // is sent).
  virtual void Present(const Screen& screen) = 0;
  // Waits at most timeout_ms for a key and returns it, already translated to
  // the program's key codes; nullopt when none came.
  virtual std::optional<Key> ReadKey(int timeout_ms) = 0;
  // True once the terminal's input has ended for good (end of file, a read
  // error, a hang-up): no key will ever come again, and ReadKey returns at
  // once.
  virtual bool InputGone() const = 0;
  // Drops keys typed ahead.
  virtual void DropTypeAhead() = 0;
  // One audible signal.
  virtual void Bell() = 0;
  // True when the terminal shows colours and the user has not asked for none.
  virtual bool HasColours() const = 0;
};

}  // namespace ui
