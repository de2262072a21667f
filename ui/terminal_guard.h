// Puts the terminal back as it was when the program leaves, however it
// leaves: a normal end, exit() from anywhere (atexit), or a fatal signal.
//
// The console arms the guard when it enters full-screen mode, with the
// terminal's original settings and the bytes that leave full-screen mode
// (alternate screen off, cursor shown, colours reset, keypad and mouse
// reporting off), and disarms it once it has left full-screen mode itself.
// While armed, the guard restores at exit on its own.
#pragma once

#include <termios.h>

#include <string_view>

namespace ui {

// The longest leave sequence the guard keeps; longer ones are cut.
inline constexpr int kMaxLeaveBytes = 512;

// Remembers `original` for terminal `fd` and the bytes that leave full-screen
// mode, and makes sure an atexit handler will restore them.
void ArmTerminalRestore(int fd, const termios& original, std::string_view leave_bytes);
// Forgets them: the terminal has been restored by other means.
void DisarmTerminalRestore();
bool TerminalRestoreArmed();

// Writes the leave bytes and sets the original settings back, once: later
// calls do nothing until the guard is armed again. Safe in a signal handler
// (only write() and tcsetattr() on data prepared when the guard was armed),
// and equally usable outside one.
void RestoreTerminalFromSignal();

}  // namespace ui
