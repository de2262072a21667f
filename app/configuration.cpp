/*
 * Makes the configured data directory the process's current directory, so that relative file names
 * used afterwards resolve there. A file that is missing or cannot be opened, and a path that
 * cannot be entered, each draw a message and give kHalt; a read error goes to the error trap
 * instead and does not return.
 */
#include "app/configuration.h"

#include <string>

#include "app/error_trap.h"
#include "os/ascii_case.h"
#include "os/current_directory.h"
#include "os/file_names.h"
#include "os/posix_file_system.h"
#include "ui/interface.h"

namespace app {
namespace {

ConfigurationResult ShowUnreadable(ui::Interface& interface) {
  ui::Screen& screen = interface.screen();
  interface.OpenWindow(5, 10, 75, 12, ui::kWhite, ui::kRed, 4);
  screen.PutCentred(11, ui::kYellow, ui::kRed, "Error reading configuration file!");
  screen.PutCentred(12, ui::kWhite, ui::kRed, " Press any key ");
  interface.GetKey();
  interface.FlushKeyboard();
  interface.CloseWindow();
  screen.MoveCursor(1, 23);
  // Undoes the HideCursor at the start of ReadConfiguration, which stays in force on success.
  screen.ShowCursor();
  return ConfigurationResult::kHalt;
}

ConfigurationResult ShowInvalidPath(ui::Interface& interface, const std::string& path) {
  ui::Screen& screen = interface.screen();
  screen.ClearArea(1, 1, 80, 25, ui::kWhite, ui::kBlack);
  screen.DrawFilledBox(5, 10, 75, 12, ui::kWhite, ui::kRed, 1);
  screen.PutCentred(11, ui::kYellow, ui::kRed,
                    "Invalid path [" + os::AsciiUpperText(path) + "] in configuration file!");
  screen.PutCentred(14, ui::kLightCyan, ui::kBlack,
                    "Please enter a valid path in the SKP.CFG file.");
  screen.PutCentred(16, ui::kWhite, ui::kBlack, "   Program halting...");
  screen.ShowCursor();
  screen.MoveCursor(1, 23);
  // No key is awaited on this path, so the drawing is pushed out explicitly before the caller
  // halts.
  interface.Refresh();
  return ConfigurationResult::kHalt;
}

}  // namespace

ConfigurationResult ReadConfiguration(ui::Interface& interface, os::FileSystem& files) {
  interface.screen().HideCursor();
  const cli::ConfiguredDirectory found = cli::ReadConfiguredDirectory(files);
  using Status = cli::ConfiguredDirectory::Status;
  if (found.status == Status::kNoFile || found.status == Status::kCannotOpen) {
    return ShowUnreadable(interface);
  }
  // ReportIoError does not return, so a failed read never reaches the directory tests below.
  if (found.status == Status::kReadError) ReportIoError(found.code);
  const std::string& path = found.directory;
  // An empty first line names the current directory: nothing changes.
  if (path.empty()) return ConfigurationResult::kApplied;
  // A NUL byte would end the name early and enter another directory.
  if (path.find('\0') != std::string::npos || !os::DirectoryExists(path) ||
      os::EnterDirectory(os::ResolvePathCase(path)) != 0) {
    // The tests run left to right and stop at the first failure: EnterDirectory is tried only for
    // a name without a NUL that DirectoryExists accepts, and a nonzero result from it also ends
    // here.
    return ShowInvalidPath(interface, path);
  }
  return ConfigurationResult::kApplied;
}

}  // namespace app
