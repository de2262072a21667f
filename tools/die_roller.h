// The full-screen die roller of the main menu: the referee names a die of
// 1–100 sides and 1–30 rolls, sees every roll and their sum, and rolls the
// same dice again with R, asks again with Y, or leaves with N.
#pragma once

#include "os/random_source.h"
#include "ui/interface.h"

namespace tools {

// Runs the die roller over the whole screen until the referee leaves (N, or
// Esc at either question), then returns with no window of its own open.
// Rolls start at a d100 rolled 30 times each time it opens; the random
// source is reseeded from the clock once, on entry. Sets the prompt service
// to start the cursor at the field's first character, white on red fields,
// and white on red error messages on row 25; these settings stay in force
// for later prompts.
void RunDieRoller(ui::Interface& interface, os::RandomSource& random);

}  // namespace tools
