// Dice for the die rollers: uniform rolls from the terminal's random source,
// reseeded from the time of day at the points each roller chooses.
#pragma once

#include "ui/terminal.h"

namespace tools {

// Seeds the terminal's random source from the clock's time of day.
void ReseedFromClock(ui::Terminal& term);

// A uniform whole number from 1 to sides (sides ≥ 1).
int RollDie(ui::Terminal& term, int sides);

}  // namespace tools
