// The line shared by the prompts: places the prompt text and the field,
// opens the prompt's box, and edits the field's text. The prompts in
// prompts.h are built on it; see there for the layout and the keys.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/interface.h"
#include "ui/keys.h"

namespace ui {

// Turns a typed printable character into the one stored.
using CharFilter = std::function<char(char)>;

class PromptLine {
 public:
  // Draws the prompt text (and the box, in a window, when box is not 0) for
  // a field `width` characters wide.
  PromptLine(Interface& interface, int x, int y, std::string_view prompt, int width, int box);
  // Closes the box's window; hides the cursor.
  ~PromptLine();
  PromptLine(const PromptLine&) = delete;
  PromptLine& operator=(const PromptLine&) = delete;

  // Shows text in the field, padded with the filler.
  void Show(std::string_view text);
  // Shows the field with the cursor at position pos (0-based).
  void ShowWithCursor(std::string_view text, int pos);
  // Edits text (at most `width` characters) until Enter or Esc and returns
  // that key. text holds the edited field either way. Keys the field does
  // not use (function keys, Tab, the mouse …) change nothing: in particular
  // they do not count as the first key of the edit, so a printable key typed
  // after them still empties the field when the settings ask for that.
  Key Edit(std::string& text, const CharFilter& filter);

 private:
  Interface& interface_;
  int width_;
  int field_x_ = 0;
  int field_y_ = 0;
  bool windowed_ = false;
};

}  // namespace ui
