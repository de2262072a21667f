#include "app/program.h"

#include <langinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/banner.h"
#include "app/command_line.h"
#include "app/error_trap.h"
#include "app/fatal_display.h"
#include "app/feature_wiring.h"
#include "app/shell.h"
#include "app/termination_signals.h"
#include "db/engine.h"
#include "db/system_memory.h"
#include "forms/form_engine.h"
#include "os/clock.h"
#include "os/posix_file_system.h"
#include "os/random_source.h"
#include "ui/interface.h"
#include "ui/ncurses_console.h"
#include "ui/sound_setting.h"
#include "ui/terminal_check.h"
#include "ui/terminal_guard.h"

namespace app {
namespace {

// The terminal as the error trap draws on it without the terminal library.
RawTerminal RawTerminalOf(const ui::NcursesConsole& console) {
  RawTerminal raw;
  raw.fd = STDOUT_FILENO;
  raw.in_fd = STDIN_FILENO;
  raw.depth = console.colour_depth();
  const char* codeset = nl_langinfo(CODESET);
  raw.unicode = codeset != nullptr && std::string_view(codeset) == "UTF-8";
  return raw;
}

// Leaves full-screen mode with the last screen left readable, and ends.
[[noreturn]] void EndWithScreenShown(ui::NcursesConsole& console, const ui::Screen& screen,
                                     int exit_code) {
  console.Close(&screen);
  std::exit(exit_code);
}

// The signal asking the program to end, or 0; a terminal that has gone
// asks as SIGHUP does.
int EndRequest(const ui::Console& console) {
  if (console.InputGone()) NoteHangUp();
  return TerminationRequested();
}

// The exit status of a run that ends now: 128 + the signal when one asked
// for the end, else 0.
int ExitStatusNow() {
  const int signal_number = TerminationRequested();
  return signal_number != 0 ? 128 + signal_number : 0;
}

void ConnectProcessHooks(ShellContext& context, ui::NcursesConsole& console, db::Engine& engine) {
  ui::Interface& interface = context.interface;
  ProcessHooks& process = context.process;
  process.install_failure_handler = [&engine, &context] {
    engine.FatalHandler = [&context] { DatabaseFailureHandler(context); };
  };
  process.install_error_trap = [&context, &console] {
    InstallErrorTrap({context.state.program_id, &context.interface.screen(), RawTerminalOf(console),
                      ui::RestoreTerminalFromSignal});
  };
  process.poll_termination = [&context, &console] {
    if (const int signal_number = EndRequest(console)) {
      BeginOrderlyTermination();
      context.database.Close();
      console.Close();
      std::exit(128 + signal_number);
    }
  };
  // After the database error window, which a request to end also closes.
  process.end_program = [&console, &interface] {
    EndWithScreenShown(console, interface.screen(), ExitStatusNow());
  };
  InstallTerminationSignals(ui::RestoreTerminalFromSignal);
}

// The whole run once the terminal is in full-screen mode.
int RunFullScreen(ui::NcursesConsole& console, const std::vector<std::string>& parameters) {
  os::SystemClock clock;
  const std::unique_ptr<ui::Sound> sound = ui::MakeSound(console);
  os::RandomSource random(static_cast<std::uint32_t>(std::time(nullptr)));
  ui::Interface interface(console, clock, *sound);
  // The database engine starts first; its fatal path draws on this interface
  // and leaves its window readable after the program has ended.
  os::PosixFileSystem files;
  db::Engine engine(files);
  TerminalFatalDisplay fatal_display(
      interface, [&] { console.Close(&interface.screen()); },
      [&console] { return EndRequest(console) != 0; });
  engine.Display = &fatal_display;
  db::StartEngine(engine);
  forms::FormEngine forms(interface);
  forms.Set_Exit_Program(
      [&](int exit_code) { EndWithScreenShown(console, interface.screen(), exit_code); });

  ShellContext context(interface, files, random);
  ConnectProcessHooks(context, console, engine);
  characters::Database database;
  characters::CurrentCharacter character;
  sheet::SheetFlags sheet_flags;
  sheet::CharacterContext sheet{interface,
                                random,
                                forms,
                                engine,
                                database,
                                character,
                                sheet_flags,
                                context.state.races.names,
                                context.state.classes.names,
                                [&interface] { DrawBanner(interface.screen()); }};
  ConnectFeatures(context, {engine, database, sheet});
  RunShell(context, parameters);
  // The farewell screen, or the screen saying why start-up stopped, stays
  // readable on the terminal.
  console.Close(&interface.screen());
  return 0;
}

}  // namespace

int RunProgram(const std::vector<std::string>& parameters) {
  switch (InfoRequested(parameters)) {
    case InfoRequest::kHelp:
      std::fputs(HelpText().c_str(), stdout);
      return 0;
    case InfoRequest::kVersion:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case InfoRequest::kNone:
      break;
  }
  if (const std::optional<std::string> problem = ui::TerminalProblem()) {
    std::fprintf(stderr, "%s\n", problem->c_str());
    return 1;
  }
  if (db::SystemAvailableMemory() < kRequiredMemory) {
    std::puts("Not enough memory available.");
    return 0;
  }
  std::string error;
  const std::unique_ptr<ui::NcursesConsole> console = ui::NcursesConsole::Open(error);
  if (!console) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return RunFullScreen(*console, parameters);
}

}  // namespace app
