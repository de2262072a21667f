// The shell's program-wide state: what the start-up, the main menu and the
// shutdown share. One ShellState lives in the ShellContext for the whole run;
// a test makes a fresh one.
#pragma once

#include <cstdint>
#include <string>

#include "app/name_list.h"

namespace app {

inline constexpr char kProgramId[] = "Sagekeep 6.01";

struct ShellState {
  bool show_title = true;       // cleared by the -S parameter
  bool quit_requested = false;  // set by " Quit to DOS "
  // The clock on the status line runs only while this is true: while the
  // main menu waits for a choice.
  bool clock_shown = true;
  // The highlighted main menu item (1-based), kept between menu cycles.
  std::int16_t menu_choice = 1;
  // The whole path, however long, so that the quit can go back to it.
  std::string start_directory;
  std::string program_id = kProgramId;
  NameList races;    // RACES.LST
  NameList classes;  // CLASSES.LST
};

}  // namespace app
