// A short upper-case field ended by Enter or Esc (the note pad's file name).
// Keys are read straight from the keyboard: while it waits the clock stands
// still and the hot keys and the mouse do nothing.
#pragma once

#include <string>

#include "tools/line_editor.h"
#include "ui/interface.h"

namespace tools {

enum class FieldExit { kAccepted, kEscaped };

// Edits `text` in place, starting with the cursor on the first character in
// overwrite mode; typed letters become upper case (and Alt-L does not lower
// them). Besides the shared editing
// keys: Ctrl-D keeps an undo copy (the first only) and empties the line,
// Ctrl-U brings the copy back, Ctrl-O brings back the text it was called with.
// Enter stores the line into `text`; Esc leaves `text` as it was. Either way
// the line is drawn once more in the done colours and the cursor is hidden.
FieldExit EditNameField(ui::Interface& interface, const LineField& field, std::string& text);

}  // namespace tools
