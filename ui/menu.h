// The boxed bar menu.
//
// Layout: the window's top edge, then the titles (each non-empty one
// centred on its own row, followed by one blank row), then the items row by
// row, `columns` items to a row in reading order, then the bottom edge.
// Between the box's sides and the items lie `margin` blank columns; the
// columns of items are two blanks apart, each as wide as the longest item.
// The window is at least as wide as the titles. left 0 centres the window
// across the screen; a window that would leave the screen is moved back
// onto it.
//
// Box styles 0–4 are those of Screen::DrawBox, 6–9 styles 1–4 with a
// shadow, and 5 a solid bar of character 223 along the top edge and a
// single line (196) along the bottom edge, with no sides.
//
// Keys:
//   Up/Down, mouse up/down   the item above/below (wrapping within the column)
//   Right, Space, mouse right the next item, wrapping to the first
//   Left, mouse left          the previous item, wrapping to the last
//   Home/End                  the first/last item
//   Enter, mouse left button  chooses the item under the bar
//   Esc, mouse right button   by the Esc rule: leaves the menu, or moves the
//                             bar to the last item
//   selection style 2         letter A, B, C … (either case) chooses the item
//                             at that position (items shown after a label)
//   selection style 3         F1 … F10 choose the item at that position
//                             (items shown after a label)
//   selection style 4         a letter or digit (either case) chooses at
//                             once the next item, from the one after the bar
//                             round to the bar itself, whose first non-blank
//                             character it is (a key no item starts with is
//                             ignored)
// Every other key is ignored. In style 4 the first non-blank character of
// every item is drawn in the first-letter colour; in styles 2 and 3 the
// labels are.
#pragma once

#include <string>
#include <vector>

#include "ui/interface.h"

namespace ui {

inline constexpr int kMaxMenuItems = 30;
inline constexpr int kMaxMenuItemLength = 40;

enum class MenuSelection { kBarKeys = 1, kLetters = 2, kFunctionKeys = 3, kFirstLetter = 4 };

enum class MenuEscRule { kLeave, kToLastItem };

struct Menu {
  std::string title;
  std::string second_title;
  // Up to kMaxMenuItems texts of up to kMaxMenuItemLength characters (code
  // page 437); more items, or longer ones, are cut.
  std::vector<std::string> items;
  int columns = 1;
  MenuSelection selection = MenuSelection::kBarKeys;
  int left = 0;  // column of the window's left edge; 0 centres it
  int top = 1;   // row of the window's top edge
  int box_style = 1;
  int margin = 1;
  int bar_fg = kWhite, bar_bg = kMagenta;
  int item_fg = kLightCyan, item_bg = kBlue;
  int box_fg = kWhite;  // on item_bg, like the titles and first letters
  int first_letter_fg = kYellow;
  int title_fg = kYellow;
  MenuEscRule esc_rule = MenuEscRule::kLeave;
};

enum class MenuExit { kChosen, kEscaped };

// Opens the menu's window, runs it with the bar starting on item `choice`
// (1-based; a number outside the items starts on item 1) and returns how it
// ended, with `choice` the number of the item under the bar. The window is
// closed (the screen restored) unless keep is true, in which case it stays
// open and the caller closes it with Interface::CloseWindow. A menu without
// items, or one whose window cannot be opened, returns kEscaped at once
// with choice unchanged (and no window left open).
MenuExit RunMenu(Interface& interface, const Menu& menu, bool keep, int& choice);

}  // namespace ui
