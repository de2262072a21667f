// The printer dialog: the referee readies the printer, then prints or gives
// up.
#pragma once

#include <functional>

#include "os/process_runner.h"
#include "ui/interface.h"

namespace print {

// Shows the "Print Character Sheet Menu" box with its reminder about the
// printer and waits for any key, then offers <R>eset Printer, <P>rint
// Character and <ESC> = Abort (other keys are ignored). R resets the printer;
// P prints when the printer is ready, and otherwise sounds the error tone
// and shows " PRINTER NOT READY - Press a key " on row 18 until a key is
// pressed, then looks again (the printer is ready when `processes` finds the
// print command). True when printing may start; false after Esc, which
// clears the whole screen and calls `draw_banner` (when set).
bool RunPrinterDialog(ui::Interface& interface, const std::function<void()>& draw_banner,
                      os::ProcessRunner& processes);

}  // namespace print
