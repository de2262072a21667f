#include "cli/removal_on_signal.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace cli {
namespace {

constexpr std::array<int, 4> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Read by the handler: only a fixed buffer, set before the handlers are.
char guarded_path[4096];
std::array<struct sigaction, kSignals.size()> previous{};

void RemoveAndEnd(int signal_number) {
  unlink(guarded_path);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigaction(signal_number, &standard, nullptr);
  raise(signal_number);
}

}  // namespace

RemovalOnSignal::RemovalOnSignal(const std::string& path) {
  const std::size_t length = std::min(path.size(), sizeof guarded_path - 1);
  std::memcpy(guarded_path, path.data(), length);
  guarded_path[length] = '\0';
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : kSignals) sigaddset(&action.sa_mask, signal_number);
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

RemovalOnSignal::~RemovalOnSignal() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous[i], nullptr);
  guarded_path[0] = '\0';
}

}  // namespace cli
