// The program's defaults for the prompt, pick-list and file-chooser
// services, set once after start-up.
#pragma once

#include "ui/settings.h"

namespace app {

// Changes `settings` from the services' own defaults to the program's; on a
// monochrome screen the pick list and file chooser keep their own box
// style and colours.
void ApplyInterfaceSettings(ui::InterfaceSettings& settings, bool colour_screen);

}  // namespace app
