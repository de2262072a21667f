/*
 * Checks the terminal restore on a real pseudo-terminal: modes are read back from the slave side,
 * and the escape text written there is read from the master side. Each test arms the guard with
 * the modes saved in SetUp, switches the slave to raw, calls the restore and then looks at both.
 */
#include "ui/terminal_guard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace ui {
namespace {

// Everything the pseudo-terminal's master side can read within `wait_ms`.
std::string Drain(int fd, int wait_ms) {
  std::string out;
  pollfd p{fd, POLLIN, 0};
  // The full wait applies to the first chunk only; after it wait_ms is 0, so the loop ends once
  // nothing more is queued.
  while (poll(&p, 1, wait_ms) == 1) {
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    wait_ms = 0;
  }
  return out;
}

// Compares the four flag words; control characters and line speeds are left out.
bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
         a.c_cflag == b.c_cflag;
}

class TerminalGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(tcgetattr(slave_, &original_), 0);
  }
  void TearDown() override {
    // Disarmed before the descriptors close, so no armed restore is left holding a closed one.
    DisarmTerminalRestore();
    close(master_);
    close(slave_);
  }
  void EnterRawMode() {
    termios raw = original_;
    cfmakeraw(&raw);
    ASSERT_EQ(tcsetattr(slave_, TCSANOW, &raw), 0);
  }
  termios Modes() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
  }

  int master_ = -1, slave_ = -1;
  termios original_{};
};

TEST_F(TerminalGuardTest, RestoresSettingsAndLeavesFullScreenOnce) {
  ArmTerminalRestore(slave_, original_, "\x1b[?1049l\x1b[?25h");
  EnterRawMode();
  // Shows that raw mode took effect; otherwise the comparison after the restore could pass with
  // nothing restored.
  ASSERT_FALSE(SameModes(Modes(), original_));
  EXPECT_TRUE(TerminalRestoreArmed());

  RestoreTerminalFromSignal();
  EXPECT_TRUE(SameModes(Modes(), original_));
  EXPECT_EQ(Drain(master_, 1000), "\x1b[?1049l\x1b[?25h");
  EXPECT_FALSE(TerminalRestoreArmed());

  EnterRawMode();
  RestoreTerminalFromSignal();
  EXPECT_FALSE(SameModes(Modes(), original_)) << "a second restore does nothing";
  EXPECT_EQ(Drain(master_, 0), "");
}

TEST_F(TerminalGuardTest, WorksFromASignalHandler) {
  ArmTerminalRestore(slave_, original_, "\x1b[?1049l");
  EnterRawMode();
  struct sigaction action {
  }, previous{};
  action.sa_handler = [](int) { RestoreTerminalFromSignal(); };
  sigaction(SIGUSR1, &action, &previous);
  // raise returns after the handler has run in this thread, so the checks below see its effect.
  raise(SIGUSR1);
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_TRUE(SameModes(Modes(), original_));
  EXPECT_EQ(Drain(master_, 1000), "\x1b[?1049l");
}

TEST_F(TerminalGuardTest, DisarmedGuardLeavesTheTerminalAlone) {
  ArmTerminalRestore(slave_, original_, "\x1b[?1049l");
  DisarmTerminalRestore();
  EnterRawMode();
  RestoreTerminalFromSignal();
  EXPECT_FALSE(SameModes(Modes(), original_));
  EXPECT_EQ(Drain(master_, 0), "");
}

}  // namespace
}  // namespace ui
