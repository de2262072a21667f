// A screen written out as plain terminal text, for the normal (scrolling)
// screen after full-screen mode has ended: the farewell screen stays
// readable once the program is gone.
#pragma once

#include <string>

#include "ui/cell_style.h"
#include "ui/screen.h"

namespace ui {

// The rows of `screen` from row 1 down to the last row that is not blank on
// black, or to the row above the cursor when that is lower, each ended by a
// newline: the text ends with the terminal's cursor on the screen's cursor
// row. Glyphs are UTF-8 when `utf8`, else their
// ASCII stand-ins. Colours and attributes are ANSI SGR sequences for
// `depth`; each row ends with the attributes reset, so nothing colours the
// shell's own output afterwards.
std::string NormalScreenText(const Screen& screen, bool utf8, ColourDepth depth);

}  // namespace ui
