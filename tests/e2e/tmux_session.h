// The real sagekeep binary in a real terminal: a private tmux server with
// one 80×25 pane, keys sent with send-keys, the screen read back with
// capture-pane. Every wait polls the pane until a deadline, never a fixed
// sleep.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_directory.h"

namespace e2e {

inline constexpr char kBinary[] = SAGEKEEP_BINARY;

// Single quotes for the shell.
inline std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

struct CommandResult {
  std::string output;
  int status = -1;  // exit status, or -1 when it did not exit normally
};

inline CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

inline bool TmuxAvailable() { return RunCommand("tmux -V").status == 0; }

// In a test's SetUp: skips the test when tmux is missing, except under
// continuous integration (CI set), where a missing tmux fails it: the setup
// script installs tmux, so its absence there is a fault, not a choice.
#define SAGEKEEP_REQUIRE_TMUX()                                            \
  do {                                                                     \
    if (!::e2e::TmuxAvailable()) {                                         \
      const char* ci = std::getenv("CI");                                  \
      if (ci != nullptr && *ci != '\0') FAIL() << "tmux is missing in CI"; \
      GTEST_SKIP() << "tmux is not installed";                             \
    }                                                                      \
  } while (0)

// The directory a test runs the program in (tests/support/temp_directory.h).
using os::testing::TempDirectory;

// How the program is started in the pane.
enum class Launch {
  kInPane,      // by the pane's shell, in the terminal's session
  kOwnSession,  // in a session of its own (setsid): a terminal that goes
                // sends it no SIGHUP
};

class TmuxSession {
 public:
  // Starts the binary with `arguments` in directory `cwd`, with
  // TERM=xterm-256color and LANG=C.UTF-8 plus `environment` ("NAME=value"),
  // under the command `wrapper` (e.g. a tracer) when one is given.
  TmuxSession(const std::filesystem::path& cwd, const std::vector<std::string>& arguments,
              const std::vector<std::string>& environment = {}, Launch launch = Launch::kInPane,
              const std::vector<std::string>& wrapper = {}) {
    static std::atomic<int> sessions{0};
    socket_ = "sagekeep-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(sessions++);
    config_ = std::filesystem::temp_directory_path() / (socket_ + ".conf");
    // The pane stays after the program ends, so that its last screen, its
    // cursor and its exit status can be read; tmux then writes nothing into
    // it (its "Pane is dead" line would move the cursor).
    std::ofstream(config_)
        << "set -g remain-on-exit on\nset -g remain-on-exit-format \"\"\nset -g status off\n";
    status_file_ = std::filesystem::temp_directory_path() / (socket_ + ".status");
    // The pane's shell waits for the program and keeps its exit status: tmux
    // itself does not always collect it in time.
    std::string command = "env TERM=xterm-256color LANG=C.UTF-8";
    for (const std::string& setting : environment) command += " " + Quoted(setting);
    for (const std::string& word : wrapper) command += " " + Quoted(word);
    command += " " + Quoted(kBinary);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command += "; echo $? >" + Quoted(status_file_.string());
    if (launch == Launch::kOwnSession) command = "setsid -w sh -c " + Quoted(command);
    started_ = Tmux("new-session -d -s main -x 80 -y 25 -c " + Quoted(cwd.string()) + " " +
                    Quoted(command))
                   .status == 0;
  }
  ~TmuxSession() {
    Tmux("kill-server");
    std::error_code ignored;
    std::filesystem::remove(config_, ignored);
    std::filesystem::remove(status_file_, ignored);
  }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  bool started() const { return started_; }

  // tmux key names ("Escape", "Enter", "F5") or literal text with literal.
  void SendKeys(const std::string& keys) { Tmux("send-keys -t main " + keys); }
  void Type(const std::string& text) { Tmux("send-keys -t main -l " + Quoted(text)); }

  // The 25 rows as text.
  std::vector<std::string> Rows() { return Lines(Tmux("capture-pane -p -t main").output); }
  // The 25 rows with their colours as SGR sequences.
  std::vector<std::string> ColouredRows() {
    return Lines(Tmux("capture-pane -e -p -t main").output);
  }
  std::string Screen() { return Tmux("capture-pane -p -t main").output; }
  // Everything the pane has shown, its history included, wrapped lines joined.
  std::string AllText() { return Tmux("capture-pane -p -J -S -100 -t main").output; }

  // The row (1 to 25) of the pane's cursor.
  int CursorRow() { return std::atoi(Format("#{cursor_y}").c_str()) + 1; }

  // True once the program has ended.
  bool Dead() { return ExitStatus() >= 0; }
  // The exit status of the ended program; -1 while it runs.
  int ExitStatus() {
    std::ifstream in(status_file_);
    int status = -1;
    return in >> status ? status : -1;
  }
  // Sends `signal_number` to the program; false when it is not running.
  bool Signal(int signal_number) {
    const pid_t pid = Pid();
    return pid > 0 && ::kill(pid, signal_number) == 0;
  }
  // Ends the terminal: the tmux server goes, and the pane's terminal with it.
  void KillServer() { Tmux("kill-server"); }

  // The program's process: the first process down from the pane's shell
  // that runs the binary; 0 when none.
  pid_t Pid() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::canonical(kBinary, error);
    std::string pid = Format("#{pane_pid}");
    for (int depth = 0; depth < 4 && !pid.empty(); ++depth) {
      std::ifstream children("/proc/" + pid + "/task/" + pid + "/children");
      if (!(children >> pid)) return 0;
      if (std::filesystem::read_symlink("/proc/" + pid + "/exe", error) == binary) {
        return static_cast<pid_t>(std::stol(pid));
      }
    }
    return 0;
  }

 public:
  // Polls until `ready` holds, at most `seconds`.
  bool WaitUntil(const std::function<bool()>& ready, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (std::chrono::steady_clock::now() < deadline) {
      if (ready()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return ready();
  }
  bool WaitForText(const std::string& text, double seconds = 10) {
    return WaitUntil([&] { return Screen().find(text) != std::string::npos; }, seconds);
  }
  bool WaitForExit(double seconds = 10) {
    return WaitUntil([&] { return Dead(); }, seconds);
  }

 private:
  CommandResult Tmux(const std::string& arguments) {
    return RunCommand("tmux -L " + socket_ + " -f " + Quoted(config_.string()) + " " + arguments);
  }
  std::string Format(const std::string& format) {
    std::string out = Tmux("display-message -p -t main " + Quoted(format)).output;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      lines.push_back(
          text.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    lines.resize(25);
    return lines;
  }

  std::string socket_;
  std::filesystem::path config_;
  std::filesystem::path status_file_;
  bool started_ = false;
};

}  // namespace e2e
