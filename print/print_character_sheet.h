// Printing one character as a two-page character sheet (see
// sheet_printout.h for the pages), to the printer or to a print file
// NAME.PRN in the current directory.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "characters/character_record.h"
#include "os/file_system.h"
#include "os/posix_process_runner.h"
#include "os/process_runner.h"
#include "print/print_file_writer.h"
#include "ui/interface.h"
#include "ui/print_spooler.h"

namespace print {

struct PrintContext {
  ui::Interface& interface;  // its clock dates and times the sheet
  os::FileSystem& files;     // where the print file is written
  // Draws the program banner on rows 1–5 (after Esc in the printer dialog).
  std::function<void()> draw_banner;
  // How long the print command may take before printing counts as failed.
  std::chrono::milliseconds print_time_limit = ui::kPrintTimeLimit;
  // What finds and runs the print command.
  os::ProcessRunner& processes = os::PosixProcessRunner::Shared();
};

// Asks where the sheet goes (ChooseDestination), then runs the printer
// dialog or the file dialog, shows "Printing character sheet for:" with the
// name and "[ Please wait ]", and prints or writes the sheet of `record`.
// Esc anywhere in the dialogs returns without printing and without touching
// any file. The progress box stays on the screen: the caller restores its
// own screen. No window is left open.
//
// A print command that fails (or hangs past the time limit) is answered
// with the error tone, " PRINTING FAILED - Press a key " on row 19 and the
// reason on row 20 until a key is pressed (keys typed while the command ran
// are dropped first); the call then returns as after printing.
//
// A print file that cannot be created, written or put in place comes back
// as the failure: the caller ends the program through its runtime error
// trap with failure.code. The old file, if any, is then unchanged.
std::optional<PrintFileFailure> PrintCharacterSheet(PrintContext& context,
                                                    const characters::CharacterRecord& record);

}  // namespace print
