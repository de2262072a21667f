// The reference chart of saving throws against an ability score: save at
// eleven or better, with a modifier by score. F1 shows help, F2 the table
// for scores 1–8, Q or Esc leaves.
#pragma once

#include "ui/interface.h"

namespace tools {

// Clears the screen, shows the chart for scores 9–25 and its key line on
// row 25, and runs its keys (read through GetKey) until Q or Esc. A key
// pressed in a pop-up only closes the pop-up. On leaving, the chart's window
// is closed and row 25 cleared. When no window can be opened it returns at
// once.
void ShowSaveChart(ui::Interface& interface);

}  // namespace tools
