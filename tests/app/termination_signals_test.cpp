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

}  // namespace
}  // namespace app
