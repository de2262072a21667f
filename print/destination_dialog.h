// Where a printed character sheet goes: the printer or a print file.
#pragma once

#include <optional>

#include "ui/interface.h"

namespace print {

enum class Destination { kPrinter, kFile };

// Clears the work area (rows 6–25), asks "Output data to:" with a pick list
// of "LPT1:" (the printer) and "File" at column 34, row 11, and clears the
// work area again. nullopt when the list is left with Esc. The cursor is
// left hidden.
std::optional<Destination> ChooseDestination(ui::Interface& interface);

}  // namespace print
