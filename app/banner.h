// The program's banner on rows 1–5, kept at the top of the main menu and of
// every feature's screen.
#pragma once

#include "ui/screen.h"

namespace app {

void DrawBanner(ui::Screen& screen);

}  // namespace app
