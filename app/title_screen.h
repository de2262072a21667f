// The animated title screen shown at start-up (unless -S was given). Every
// pause goes through Interface::Delay, so a test's clock decides how long it
// takes.
#pragma once

#include "os/random_source.h"
#include "ui/interface.h"

namespace app {

// Runs the animation, then lets row 2 twinkle until a key is pressed. A key
// typed during the animation stays waiting and ends the twinkle after its
// first step. The keys are then dropped and the title line is drawn once
// more in its own colour.
void ShowTitleScreen(ui::Interface& interface, os::RandomSource& random);

}  // namespace app
