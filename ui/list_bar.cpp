/*
 * Works out bar positions as plain arithmetic on entry numbers, keeping no state between calls.
 * MovedBar stops at the ends, while NextMatch goes round them.
 */
#include "ui/list_bar.h"

#include <algorithm>

#include "os/ascii_case.h"

namespace ui {

std::optional<int> MovedBar(Key key, int bar, int count, int step, int page) {
  const int last = count - 1;
  switch (key) {
    case kUp:
    case kMouseUp:
      return bar - step >= 0 ? bar - step : bar;
    case kDown:
    case kMouseDown:
      return bar + step <= last ? bar + step : bar;
    case kPgUp:
      return std::max(bar - page, 0);
    case kPgDn:
      return std::min(bar + page, last);
    case kHome:
      return 0;
    case kEnd:
      return last;
    default:
      return std::nullopt;
  }
}

bool IsLetterOrDigitKey(Key key) { return os::IsAsciiLetter(key) || os::IsAsciiDigit(key); }

bool StartsWithLetter(std::string_view text, char letter) {
  const auto first = text.find_first_not_of(' ');
  return first != std::string_view::npos && os::AsciiLower(text[first]) == os::AsciiLower(letter);
}

std::optional<int> NextMatch(int bar, int count, const std::function<bool(int)>& matches) {
  // Starts one past the bar and tests the bar last: bar 3 of 5 tries 4, 0, 1, 2, 3. With count 0
  // the loop never runs, so the remainder is never taken by zero.
  for (int step = 1; step <= count; ++step) {
    const int i = (bar + step) % count;
    if (matches(i)) return i;
  }
  return std::nullopt;
}

}  // namespace ui
