// The runtime error trap: when the program fails at run time it writes the
// report file "<program id>.ERR" in the current directory, shows a window
// asking the referee to pass the report on (or, when the file cannot be
// created, the address and code themselves), waits for one key, puts the
// terminal back and ends the program with exit code 0.
//
// Failures it catches and their codes:
//   SIGFPE   200 division by zero (205–207 floating point, 215 overflow)
//   SIGSEGV  202 stack overflow when the fault lies at the stack pointer,
//            otherwise 204 invalid pointer; SIGBUS 204
//   SIGILL   216; SIGABRT 217
//   std::terminate: 203 for std::bad_alloc, 201 for std::out_of_range, 217
//            for any other exception nobody caught (or none at all)
//   ReportIoError: the I/O result code it is given
// The trap's work in a signal handler is async-signal-safe: open, write,
// read, poll, tcsetattr and _exit on data prepared at installation; it runs
// on its own signal stack, so a stack overflow is reported as well. It runs
// at most once; a failure inside it ends the program at once.
#pragma once

#include <string_view>

#include "app/raw_screen_writer.h"
#include "app/trap_report.h"
#include "ui/screen.h"

namespace app {

struct TrapSetup {
  std::string_view program_id;
  // The screen the window is drawn over (read when the trap runs); may be
  // null, and is not owned.
  const ui::Screen* screen = nullptr;
  // Where the window is shown and the key is read; fd -1: no window, no key.
  RawTerminal terminal;
  // Puts the terminal back; must be async-signal-safe. May be null.
  void (*restore_terminal)() = nullptr;
};

// Installs the trap for the rest of the run (again: replaces the setup).
void InstallErrorTrap(const TrapSetup& setup);

// Ends the program through the trap for an I/O error that nothing can
// recover from, with its I/O result code; the address is the caller's.
[[noreturn]] void ReportIoError(int code);

// The trap's work for a failure: report, window, key, terminal, exit 0.
[[noreturn]] void RunErrorTrap(const RuntimeFailure& failure);

// Where `address` lies in the program, as the trap reports it.
FailureAddress LocateAddress(const void* address);

}  // namespace app
