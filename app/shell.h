// The program's spine: start-up, the main menu loop, the global hooks and
// the orderly shutdown. Process-wide steps (signal handlers, the engine's
// failure procedure, ending the process) come in through the context's
// ProcessHooks, so that tests can run the whole shell headless.
#pragma once

#include <string>
#include <vector>

#include "app/shell_context.h"
#include "ui/keys.h"

namespace app {

// True when the parameters ask to skip the title screen: "-S" in either
// case, anywhere among them.
bool SkipTitleRequested(const std::vector<std::string>& parameters);

enum class StartUpResult { kReady, kHalt };

// The start-up sequence: the failure procedure and the error trap are
// installed, the state is reset, the parameters read, RACES.LST,
// CLASSES.LST and SKP.CFG read from the current directory (SKP.CFG may
// change it to the data directory), the title screen or the banner shown,
// and the hot-key hook installed. kHalt when SKP.CFG stops the program (the
// screen then says why).
StartUpResult StartUp(ShellContext& context, const std::vector<std::string>& parameters);

// The idle hook: writes the time on the status line while the clock is
// shown.
void ClockHook(ShellContext& context);
// The key hook: F5 opens the quick die roller, F6 the note pad, on top of
// whatever screen is reading; the key itself passes on unchanged.
void HotKeyHook(ShellContext& context, ui::Key& key);

// Has every key read, with hooks or without, poll for a request from outside
// to end the program (the process hook poll_termination): the title screen,
// the note pad's editors and other direct reads end in order too.
void InstallTerminationCheck(ShellContext& context);

// The program's interface defaults; installs the clock as the idle hook.
void ApplyInterfaceSettings(ShellContext& context);

enum class ShellEnd {
  kQuit,  // the farewell screen is shown, the start directory current again
  kHalt,  // start-up stopped the program; the screen says why
};

// The whole run after the memory check: StartUp, the interface settings,
// main menu cycles until " Quit to DOS ", the farewell screen, closing the
// database, and back to the start directory (a failure there is a runtime
// error).
ShellEnd RunShell(ShellContext& context, const std::vector<std::string>& parameters);

// The screen of the engine's fatal path: "DATABASE ERROR", then the data
// file and the four indexes are closed whether or not a database is open.
void ShowDatabaseFailureAndClose(ShellContext& context);

// The engine's FatalHandler: ShowDatabaseFailureAndClose, then the program
// ends with exit code 0 (through the process hook end_program). The start
// directory is not restored on this path.
[[noreturn]] void DatabaseFailureHandler(ShellContext& context);

}  // namespace app
