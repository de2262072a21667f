// The screen shown when the referee quits. It does not wait for a key: the
// shell leaves it on the terminal after the program has ended.
#pragma once

#include "ui/screen.h"

namespace app {

// Rows 4–20 hold the farewell box; the cursor is left shown at (1, 23).
void ShowFarewellScreen(ui::Screen& screen);

}  // namespace app
