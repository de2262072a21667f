// The main menu: one cycle draws the banner and the status line, lets the
// referee choose with the clock running, and calls the chosen feature.
#pragma once

#include "app/shell_context.h"
#include "ui/menu.h"

namespace app {

enum MainMenuItem : int {
  kDieRoller = 1,
  kSaveChart,
  kEditCharacter,
  kAddCharacter,
  kListCharacters,
  kSortAndExtract,
  kNewDatabase,
  kRebuildIndexes,
  kQuit,
};

// The menu record, in the colour or the monochrome palette.
ui::Menu MainMenu(bool colour_screen);

// One pass: banner, status line, hot-key hints, the menu (the bar starting
// on the item chosen last), then the chosen feature.
void MainMenuCycle(ShellContext& context);

// Runs the feature of main menu item `choice`.
void RunMenuItem(ShellContext& context, int choice);

}  // namespace app
