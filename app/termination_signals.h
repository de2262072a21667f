// SIGTERM, SIGHUP and SIGINT from outside (Ctrl-C itself arrives as a key):
// the handler only notes the request; the shell acts on it the next time it
// waits for a key (at least every 100 ms), closing the open database and
// restoring the terminal before it ends. Should the program not get there
// within kTerminationGraceSeconds (stuck outside a key wait), an alarm ends
// it anyway, restoring the terminal from the signal handler.
#pragma once

namespace app {

inline constexpr unsigned kTerminationGraceSeconds = 3;

// `emergency_restore` must be async-signal-safe; it may be null.
void InstallTerminationSignals(void (*emergency_restore)());

// The signal that asked the program to end, or 0.
int TerminationRequested();

// Cancels the grace alarm: the program is ending in order now.
void BeginOrderlyTermination();

}  // namespace app
