/*
 * Carries a run from start-up through the menu loop to shutdown. RunShell calls StartUp, which
 * fills the state shared with the menu cycles, and then loops until quit_requested is set. The
 * hooks installed on the interface hold a reference to the context, so it must stay alive as long
 * as they can be called. A database failure takes a separate way out, which closes the files and
 * ends the process without coming back to the loop.
 */
#include "app/shell.h"

#include <cerrno>
#include <cstdlib>

#include "app/banner.h"
#include "app/configuration.h"
#include "app/error_trap.h"
#include "app/farewell_screen.h"
#include "app/interface_settings.h"
#include "app/main_menu.h"
#include "app/status_line.h"
#include "app/title_screen.h"
#include "db/error_codes.h"
#include "os/ascii_case.h"
#include "os/clock_text.h"
#include "os/current_directory.h"
#include "os/file_exists.h"
#include "os/posix_file_system.h"

namespace app {
namespace {

void ClearScreen(ui::Screen& screen) { screen.ClearArea(1, 1, 80, 25, ui::kWhite, ui::kBlack); }

void CloseDatabaseWithNotice(ShellContext& context) {
  ui::Screen& screen = context.interface.screen();
  screen.HideCursor();
  screen.DrawFilledBox(20, 1, 60, 3, ui::kWhite, ui::kBlack, 1);
  screen.PutCentred(2, ui::kLightCyan, ui::kBlack, "Closing files. Please wait.");
  context.interface.Refresh();
  context.database.Close();
  // Closed, but not marked so: the next open will say so and rebuild.
  if (const std::string problem = context.database.CloseProblem(); !problem.empty()) {
    // The 37 blanks wipe the 27-character notice first, so a shorter problem text leaves none of
    // it showing.
    screen.PutCentred(2, ui::kLightRed, ui::kBlack, std::string(37, ' '));
    screen.PutCentred(2, ui::kLightRed, ui::kBlack, problem);
    // Keys typed ahead are dropped, so that the message waits for a fresh one.
    context.interface.FlushKeyboard();
    context.interface.GetKey();
  }
  screen.ClearArea(1, 1, 80, 3, ui::kWhite, ui::kBlack);
  screen.ShowCursor();
}

void ReturnToStartDirectory(const ShellContext& context) {
  const std::string& start = context.state.start_directory;
  if (start.empty()) return;  // it could not be read at start
  if (const int failure = os::EnterDirectory(start); failure != 0) {
    // A directory that is gone is a path not found, not a missing file.
    ReportIoError(failure == ENOENT ? db::kPathNotFound
                                    : os::CodeFromErrno(failure, db::kPathNotFound));
  }
}

}  // namespace

bool SkipTitleRequested(const std::vector<std::string>& parameters) {
  for (const std::string& parameter : parameters) {
    // The size test comes first, so an empty or one-character parameter is not indexed out of
    // range; "-sx" does not match.
    if (parameter.size() == 2 && parameter[0] == '-' && os::AsciiLower(parameter[1]) == 's')
      return true;
  }
  return false;
}

StartUpResult StartUp(ShellContext& context, const std::vector<std::string>& parameters) {
  ShellState& state = context.state;
  ui::Interface& interface = context.interface;
  CallIfSet(context.process.install_failure_handler);
  // Set before the error trap is installed, because the trap's hook takes program_id from the
  // state.
  state.program_id = kProgramId;
  CallIfSet(context.process.install_error_trap);
  // Ctrl-Break cannot stop the program: the terminal is in raw mode, so
  // Ctrl-C and Ctrl-Break arrive as keys.
  state.start_directory = os::CurrentDirectory();
  state.show_title = !SkipTitleRequested(parameters);
  state.quit_requested = false;
  state.clock_shown = true;
  state.menu_choice = 1;
  // The start directory is saved and both lists are read before the configuration, which may
  // change the current directory.
  state.races = ReadNameList(interface, context.files, kRaceRules);
  state.classes = ReadNameList(interface, context.files, kClassRules);
  if (os::FileExists(context.files, kConfigurationFile) &&
      ReadConfiguration(interface, context.files) == ConfigurationResult::kHalt) {
    return StartUpResult::kHalt;
  }
  ui::Screen& screen = interface.screen();
  ClearScreen(screen);
  if (state.show_title) {
    ShowTitleScreen(interface, context.random);
    ClearScreen(screen);
  } else {
    DrawBanner(screen);
  }
  // Hooked only after the title screen, so F5 and F6 do not open a feature over it.
  interface.SetKeyHook([&context](ui::Key& key) { HotKeyHook(context, key); });
  screen.ClearRow(12, ui::kWhite, ui::kBlack);
  return StartUpResult::kReady;
}

void ClockHook(ShellContext& context) {
  if (!context.state.clock_shown) return;
  DrawClock(context.interface.screen(), os::TimeText(context.interface.clock().Now()));
}

void HotKeyHook(ShellContext& context, ui::Key& key) {
  if (key == ui::kF5) CallIfSet(context.features.quick_die_window);
  if (key == ui::kF6) CallIfSet(context.features.show_note_pad);
}

void InstallTerminationCheck(ShellContext& context) {
  context.interface.SetTerminationCheck(
      [&context] { CallIfSet(context.process.poll_termination); });
}

void ApplyInterfaceSettings(ShellContext& context) {
  ui::Interface& interface = context.interface;
  // This calls the overload that takes the settings and the kind of screen, so it is not
  // recursion.
  ApplyInterfaceSettings(interface.settings(), interface.IsColourScreen());
  interface.SetIdleHook([&context] { ClockHook(context); });
}

ShellEnd RunShell(ShellContext& context, const std::vector<std::string>& parameters) {
  ui::Screen& screen = context.interface.screen();
  // Comes before StartUp so that keys read there, on the title screen or in an error box, already
  // poll for a request to end.
  InstallTerminationCheck(context);
  screen.HideCursor();
  if (StartUp(context, parameters) == StartUpResult::kHalt) return ShellEnd::kHalt;
  // The idle hook is set only here, after start-up, so the clock is not drawn over the title
  // screen.
  ApplyInterfaceSettings(context);
  while (!context.state.quit_requested) MainMenuCycle(context);
  ShowFarewellScreen(screen);
  // Closed before the return to the start directory, since a failure in that step ends in a
  // runtime error.
  if (context.database.IsOpen()) CloseDatabaseWithNotice(context);
  // Shown before the way back is tried: a failure there draws the error
  // trap's window over what the terminal shows.
  context.interface.Refresh();
  ReturnToStartDirectory(context);
  return ShellEnd::kQuit;
}

void ShowDatabaseFailureAndClose(ShellContext& context) {
  ui::Screen& screen = context.interface.screen();
  ClearScreen(screen);
  screen.HideCursor();
  screen.PutCentred(2, ui::kLightRed, ui::kBlack, "DATABASE ERROR");
  screen.PutCentred(4, ui::kWhite, ui::kBlack, "Trying to save and close files.");
  screen.MoveCursor(1, 23);
  screen.ShowCursor();
  // Refreshed before the close, so that the notice is on the terminal while the files are being
  // saved.
  context.interface.Refresh();
  context.database.Close();
  screen.ShowCursor();
  context.interface.Refresh();
}

void DatabaseFailureHandler(ShellContext& context) {
  ShowDatabaseFailureAndClose(context);
  CallIfSet(context.process.end_program);
  // Reached only when the hook is unset or returns; control must not go back to the engine.
  std::exit(0);
}

}  // namespace app
