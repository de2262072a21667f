// Printing the note pad (Alt-P) through the print spooler.
#pragma once

#include "tools/note_pad.h"
#include "ui/interface.h"

namespace tools {

// Prints the pad when the printer is ready: the file name in capitals, an
// empty line, then the 20 pad lines, empty ones included, each line ended by
// CR LF. A printer that is not ready gets the chime and nothing is printed.
// A print command that fails is answered with the chime and a message box
// saying why (closed by a key typed after it appears), and the pad goes on:
// nothing is lost.
void PrintPad(ui::Interface& interface, const NotePadState& pad);

}  // namespace tools
