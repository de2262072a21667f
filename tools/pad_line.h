// One line of the note pad, edited in place until one of the pad's command
// keys ends it. Keys are read straight from the keyboard: while it waits the
// clock stands still and the hot keys and the mouse do nothing.
#pragma once

#include <cstdint>
#include <string>

#include "tools/line_editor.h"
#include "ui/interface.h"

namespace tools {

// Why the line editor ended; the values are the note pad's command codes.
enum class PadExit : std::int16_t {
  kNextLine = 1,       // Enter, Down, or a word wrapped at the last column
  kPreviousLine = -1,  // Up
  kLoadFile = 6,       // Ctrl-F
  kEscape = 27,        // Esc
  kDeleteLine = 69,    // Ctrl-D, after the line was emptied
  kSave = 99,          // Ctrl-Z, F10
  kPrint = 153,        // Alt-P
  kAbort = 158,        // Alt-A
  kClearPad = 174,     // Alt-C
  kHelp = 187,         // F1
  kFirstLine = 201,    // PgUp
  kLastLine = 209      // PgDn
};

struct PadLineEnd {
  PadExit exit = PadExit::kNextLine;
  // The word that left the line when typing reached the last column; empty
  // otherwise. It is the caller's to place.
  std::string carry_word;
};

// Edits `text` in place, starting in overwrite mode with the cursor one past
// the end of the text (on the last column when the text fills the field);
// letters keep the case they were typed in. Typing over the last column
// ends the editor with kNextLine after moving the line's last word, when the
// line ends in one, to carry_word (the blanks before it stay on the line).
// The line is always stored into `text` when the editor ends, drawn once
// more in the done colours, and the normal cursor is shown.
PadLineEnd EditPadLine(ui::Interface& interface, const LineField& field, std::string& text);

}  // namespace tools
