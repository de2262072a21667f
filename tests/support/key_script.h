// Key scripts for HeadlessConsole::Type, written with the key names:
// K(kHome) + "abc" + K(kEnter), or Keys({kDown, kDown, kEnter}).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "ui/keys.h"

namespace ui::testing {

// `key` pressed `times` times.
inline std::string K(Key key, int times = 1) {
  return std::string(static_cast<std::size_t>(times), static_cast<char>(key));
}

// The key codes one after the other.
inline std::string Keys(std::initializer_list<int> keys) {
  std::string script;
  for (const int key : keys) script += static_cast<char>(key);
  return script;
}

}  // namespace ui::testing
