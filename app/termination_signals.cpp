#include "app/termination_signals.h"

#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace app {
namespace {

volatile sig_atomic_t requested_signal = 0;
void (*restore_from_signal)() = nullptr;

void OnTerminationSignal(int signal_number) {
  if (requested_signal == 0) {
    requested_signal = signal_number;
    ::alarm(kTerminationGraceSeconds);
  }
}

void OnGraceExpired(int) {
  if (restore_from_signal != nullptr) restore_from_signal();
  _exit(128 + requested_signal);
}

void Handle(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigfillset(&action.sa_mask);
  ::sigaction(signal_number, &action, nullptr);
}

}  // namespace

void InstallTerminationSignals(void (*emergency_restore)()) {
  restore_from_signal = emergency_restore;
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT})
    Handle(signal_number, OnTerminationSignal);
  Handle(SIGALRM, OnGraceExpired);
}

int TerminationRequested() { return requested_signal; }

void BeginOrderlyTermination() { ::alarm(0); }

}  // namespace app
