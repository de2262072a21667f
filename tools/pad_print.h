// Printing the note pad (Alt-P) through the print spooler.
#pragma once

#include <string>

#include "tools/note_pad.h"
#include "ui/terminal.h"

namespace tools {

// The printed text: the file name in capitals, an empty line, then the 20
// pad lines, empty ones included, each line ended by CR LF.
std::string PadPrintout(const NotePadState& pad);

// Prints the pad when the printer is ready; otherwise sounds the chime and
// prints nothing. A print command that fails is answered with the chime and
// a message box saying why, and the pad goes on: nothing is lost.
void PrintPad(ui::Terminal& term, const NotePadState& pad);

}  // namespace tools
