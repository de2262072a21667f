// SIGTERM, SIGHUP, SIGINT and SIGQUIT from outside (Ctrl-C and Ctrl-\ arrive
// as keys in raw mode), handled and unblocked at start even when the program
// inherited them ignored or blocked:
// the handler only notes the request; the shell acts on it the next time it
// waits for a key (at least every 100 ms), closing the open database and
// restoring the terminal before it ends with 128 + the signal's number.
//
// Should the program not get there within kTerminationGraceSeconds (waiting
// for a key without hooks on a terminal that has gone, or busy in a long
// operation), an alarm ends it anyway, restoring the terminal from the signal
// handler. That path leaves the database files alone: closing them there
// could cut into an engine write that the alarm interrupted. Every change is
// flushed as it is made, so the files stay as the last finished change left
// them; only an operation still running (an index rebuild, say) is cut short,
// as a crash would cut it.
#pragma once

namespace app {

inline constexpr unsigned kTerminationGraceSeconds = 3;

// `emergency_restore` must be async-signal-safe; it may be null.
void InstallTerminationSignals(void (*emergency_restore)());

// The terminal has gone without a signal (its input at end of file, in
// error or hung up): noted as a SIGHUP, unless a request came first.
void NoteHangUp();

// The signal that asked the program to end, or 0.
int TerminationRequested();

// Cancels the grace alarm: the program is ending in order now.
void BeginOrderlyTermination();

}  // namespace app
