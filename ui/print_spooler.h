// The printer. Output is collected in memory and, when the document is
// closed, handed to the print command on its standard input.
//
// The print command comes from SAGEKEEP_PRINT_COMMAND (default "lp"),
// split on blanks into the program and its arguments; there is no quoting.
// It is run through the OS layer's process runner (os/process_runner.h):
// directly, never through a shell, and nothing of the document ever goes
// into its arguments. Its own output and messages are thrown away so that
// they cannot disturb the full screen. A command that has not ended within
// the spooler's time limit is killed (with everything it started) and the
// printing counts as failed, so that a printer that hangs cannot hang the
// program.
//
// The document is written in the PC character set; the command receives it
// as UTF-8, with the control bytes 0–31 (CR, LF, form feed …) unchanged.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "os/posix_process_runner.h"
#include "os/process_runner.h"

namespace ui {

// SAGEKEEP_PRINT_COMMAND split on blanks; {"lp"} when unset or blank.
std::vector<std::string> PrintCommand();
std::vector<std::string> SplitPrintCommand(std::string_view setting);

// 0 (ready) when the print command's program can be found, else 2 (off line).
int PrinterStatus(os::ProcessRunner& processes = os::PosixProcessRunner::Shared());
// There is no printer port to reset: does nothing, harmlessly.
void ResetPrinter();

// How long Close waits for the print command: spooling a few pages takes a
// moment, so a command still running after this is taken to hang.
inline constexpr std::chrono::milliseconds kPrintTimeLimit{60000};

class PrintSpooler {
 public:
  explicit PrintSpooler(std::vector<std::string> command = PrintCommand(),
                        std::chrono::milliseconds time_limit = kPrintTimeLimit,
                        os::ProcessRunner& processes = os::PosixProcessRunner::Shared());

  // Adds PC character set text to the document.
  void Write(std::string_view text);
  // Runs the print command on the document and waits for it to end, at
  // most for the time limit. True when the document was empty or the
  // command exited with status 0; false otherwise (not found, failed,
  // stopped by a signal, killed at the time limit), with error() saying
  // why. The document is gone either way. A spooler destroyed without Close
  // prints nothing.
  bool Close();
  const std::string& error() const { return error_; }

 private:
  std::vector<std::string> command_;
  std::chrono::milliseconds time_limit_;
  os::ProcessRunner& processes_;
  std::string document_;
  std::string error_;
};

}  // namespace ui
