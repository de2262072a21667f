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
  constexpr int kTermination[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
  for (int signal_number : kTermination) Handle(signal_number, OnTerminationSignal);
  Handle(SIGALRM, OnGraceExpired);
  // Handlers replace an inherited "ignore"; an inherited block would still
  // hold the signals back, so they are unblocked as well.
  sigset_t handled;
  sigemptyset(&handled);
  for (int signal_number : kTermination) sigaddset(&handled, signal_number);
  sigaddset(&handled, SIGALRM);
  ::sigprocmask(SIG_UNBLOCK, &handled, nullptr);
}

void NoteHangUp() {
  // As if the signal had come: the handler's own work, with the same
  // signals held back meanwhile.
  sigset_t all, before;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, &before);
  OnTerminationSignal(SIGHUP);
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

int TerminationRequested() { return requested_signal; }

void BeginOrderlyTermination() { ::alarm(0); }

}  // namespace app
