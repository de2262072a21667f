// The short wait for any key used by many screens.
#pragma once

#include "ui/interface.h"

namespace sheet {

// Waits for one key and discards it. The keyboard is read directly, so the
// hot keys (die roller, note pad) and the clock do not run meanwhile.
void WaitAnyKey(ui::Interface& interface);

}  // namespace sheet
