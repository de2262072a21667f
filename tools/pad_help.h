// The note pad's window of editing keys (F1).
#pragma once

#include "ui/interface.h"

namespace tools {

// Shows the twelve editing keys until a key is read (through GetKey), then
// closes and shows the normal cursor. Nothing is shown when no window can
// be opened.
void ShowPadHelp(ui::Interface& interface);

}  // namespace tools
