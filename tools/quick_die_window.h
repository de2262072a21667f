// The small die window that the F5 hot key opens in the top right corner
// over any screen: one die, one result, again or not.
#pragma once

#include "os/random_source.h"
#include "ui/interface.h"

namespace tools {

// Asks for a die of 1–100 sides (100 at first), rolls it after reseeding the
// random source from the clock, shows the result ("00" for 100), and asks
// whether to roll again (Y at first; Esc there keeps the answer shown).
// Leaves on N, or on Esc at the die, with the screen under it, cursor
// included, exactly as it was. When no window can be opened (all
// saved-window slots in use) it returns at once, drawing nothing.
void QuickDieWindow(ui::Interface& interface, os::RandomSource& random);

}  // namespace tools
