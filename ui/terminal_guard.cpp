#include "ui/terminal_guard.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace ui {
namespace {

// Plain static data so that a signal handler can read it.
volatile std::sig_atomic_t armed = 0;
int terminal_fd = -1;
termios original_settings;
char leave_bytes_buffer[kMaxLeaveBytes];
int leave_bytes_length = 0;
bool at_exit_installed = false;

void WriteAll(int fd, const char* data, int length) {
  while (length > 0) {
    const ssize_t written = write(fd, data, static_cast<std::size_t>(length));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    data += written;
    length -= static_cast<int>(written);
  }
}

void RestoreAtExit() { RestoreTerminalFromSignal(); }

}  // namespace

void ArmTerminalRestore(int fd, const termios& original, std::string_view leave_bytes) {
  armed = 0;
  terminal_fd = fd;
  original_settings = original;
  leave_bytes_length = static_cast<int>(std::min<std::size_t>(leave_bytes.size(), kMaxLeaveBytes));
  std::memcpy(leave_bytes_buffer, leave_bytes.data(), static_cast<std::size_t>(leave_bytes_length));
  if (!at_exit_installed) at_exit_installed = std::atexit(RestoreAtExit) == 0;
  armed = 1;
}

void DisarmTerminalRestore() { armed = 0; }

bool TerminalRestoreArmed() { return armed != 0; }

void RestoreTerminalFromSignal() {
  if (armed == 0) return;
  armed = 0;
  const int saved_errno = errno;
  WriteAll(terminal_fd, leave_bytes_buffer, leave_bytes_length);
  tcsetattr(terminal_fd, TCSAFLUSH, &original_settings);
  errno = saved_errno;
}

}  // namespace ui
