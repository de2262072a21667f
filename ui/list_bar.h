// The bar's moves shared by the menu, the pick list and the file chooser:
// entries are numbered 0 … count − 1 in reading order.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "ui/keys.h"

namespace ui {

// Where the bar goes for Up/Down (and the mouse's up/down) one row of
// `step` entries, PgUp/PgDn one page of `page` entries, Home/End to the
// first/last entry, never past either end (a row step that would pass an
// end leaves the bar where it is). nullopt for every other key.
std::optional<int> MovedBar(Key key, int bar, int count, int step, int page);

// True for a letter or digit typed as a plain key.
bool IsLetterOrDigitKey(Key key);

// True when the first non-blank character of text is letter, in either case.
bool StartsWithLetter(std::string_view text, char letter);

// The first entry after bar, wrapping round to bar itself, for which
// matches(entry) holds; nullopt when none does.
std::optional<int> NextMatch(int bar, int count, const std::function<bool(int)>& matches);

}  // namespace ui
