// The scrolling pick list: a boxed column of texts with a bar.
//
// The window's top-left corner is (x, y); it shows `rows_visible` items at
// a time (fewer when the list is shorter), each item_width characters wide
// (0: as wide as the longest item) between a mark column on either side; a
// window that would leave the screen is moved back onto it. Looks and the
// choosing key follow terminal.settings().pick_list; the marks stand left and
// right of the bar, which is drawn bar_fg on item_fg.
//
// Keys: Up/Down and the mouse move the bar one item, PgUp/PgDn one page,
// Home/End to the first/last item; a letter or digit (either case) moves it
// to the next item after the bar, wrapping round, whose first non-blank
// character it is. The choosing key (or the first mouse button) chooses,
// Esc (or the second mouse button) leaves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/interface.h"

namespace ui {

// Returns the 0-based index of the chosen item, or nullopt when the list was
// left, is empty, or its window could not be opened. The bar starts on
// item `start` (0 when out of range). The window is closed before return.
std::optional<int> PickFromList(Interface& interface, int x, int y,
                                const std::vector<std::string>& items, int item_width = 0,
                                int start = 0);

}  // namespace ui
