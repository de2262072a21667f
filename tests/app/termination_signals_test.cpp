// SIGTERM, SIGHUP, SIGINT and SIGQUIT: noted for the shell, with the grace alarm as
// the way out when the shell does not get to it. Each case runs in a child.
#include "app/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace app {
namespace {

void SayRestored() {
  constexpr char kText[] = "terminal restored\n";
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, kText, sizeof kText - 1);
}

using TerminationDeathTest = ::testing::Test;

TEST(TerminationDeathTest, GraceAlarmRestoresTheTerminalAndEndsWithTheSignalsStatus) {
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    EXPECT_EXIT(
        {
          InstallTerminationSignals(SayRestored);
          ::raise(signal_number);
          if (TerminationRequested() != signal_number) _exit(1);
          ::raise(SIGALRM);  // as if the grace period had run out
          _exit(2);
        },
        ::testing::ExitedWithCode(128 + signal_number), "terminal restored")
        << signal_number;
  }
}

TEST(TerminationDeathTest, FirstRequestCountsAndAnOrderlyEndCancelsTheAlarm) {
  EXPECT_EXIT(
      {
        InstallTerminationSignals(nullptr);
        if (TerminationRequested() != 0) _exit(1);
        ::raise(SIGHUP);
        ::raise(SIGTERM);
        if (TerminationRequested() != SIGHUP) _exit(2);
        BeginOrderlyTermination();
        _exit(::alarm(0) == 0 ? 0 : 3);  // no alarm left pending
      },
      ::testing::ExitedWithCode(0), "");
}

// A parent may hand the program SIGHUP (or SIGTERM) ignored or blocked;
// closing the terminal must still reach it.
TEST(TerminationDeathTest, InheritedIgnoredOrBlockedSignalsAreHandled) {
  for (int signal_number : {SIGHUP, SIGTERM}) {
    for (bool blocked : {false, true}) {
      EXPECT_EXIT(
          {
            if (blocked) {
              sigset_t set;
              sigemptyset(&set);
              sigaddset(&set, signal_number);
              ::sigprocmask(SIG_BLOCK, &set, nullptr);
            } else {
              ::signal(signal_number, SIG_IGN);
            }
            InstallTerminationSignals(nullptr);
            ::raise(signal_number);
            _exit(TerminationRequested() == signal_number ? 0 : 1);
          },
          ::testing::ExitedWithCode(0), "")
          << signal_number << (blocked ? " blocked" : " ignored");
    }
  }
}

// A terminal gone without a signal counts as SIGHUP; as with signals, the
// first request stands.
TEST(TerminationDeathTest, HangUpIsNotedAsSighup) {
  EXPECT_EXIT(
      {
        InstallTerminationSignals(nullptr);
        NoteHangUp();
        if (TerminationRequested() != SIGHUP) _exit(1);
        ::raise(SIGTERM);
        _exit(TerminationRequested() == SIGHUP ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace app
