// Everything the shell works with, reached through one object: the terminal,
// the file system, the random source, the shell's own state, the feature
// table and the database link. main() makes one for the run; a test makes a
// fresh one over a headless terminal.
#pragma once

#include <functional>

#include "app/database_link.h"
#include "app/features.h"
#include "app/shell_state.h"
#include "os/file_system.h"
#include "os/random_source.h"
#include "ui/interface.h"

namespace app {

// Start-up steps that change the whole process (signal handlers, the
// engine's failure procedure). main() fills them; tests leave them empty.
struct ProcessHooks {
  std::function<void()> install_failure_handler;  // the engine's FatalHandler
  std::function<void()> install_error_trap;       // the runtime error trap
  // Called while keys are awaited; may end the program (SIGTERM, SIGHUP).
  std::function<void()> poll_termination;
  // Ends the program with exit code 0, the screen left readable on the
  // terminal; does not return.
  std::function<void()> end_program;
};

struct ShellContext {
  ShellContext(ui::Interface& t, os::FileSystem& f, os::RandomSource& r)
      : interface(t), files(f), random(r) {}
  ui::Interface& interface;
  // Start-up reads its files through it.
  os::FileSystem& files;
  // The title screen's twinkle and the dice.
  os::RandomSource& random;
  ShellState state;
  Features features;
  DatabaseLink database;
  ProcessHooks process;
};

}  // namespace app
