/*
 * Looks a program up on the search path and runs it as a child process with its input ready in a
 * file. Run fills the temporary file, builds the argument array and forks; the parent then hands
 * the child to WaitFor, which polls until it ends or the deadline passes. Failed system calls are
 * reported through errno, which Failure turns into text, so nothing that may change errno can come
 * between the failing call and Failure.
 */
#include "os/posix_process_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace os {
namespace {

constexpr const char* kDefaultPath = "/usr/local/bin:/usr/bin:/bin";

// Directories usually carry execute permission too, so the regular-file test is what keeps them
// out.
bool IsExecutableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

RunOutcome Failure(RunOutcome::Ending ending) { return {ending, 0, std::strerror(errno)}; }

// Reaps the child, killing its process group at the deadline.
RunOutcome WaitFor(pid_t child, std::chrono::milliseconds time_limit) {
  constexpr auto kPollInterval = std::chrono::milliseconds(10);
  const auto deadline = std::chrono::steady_clock::now() + time_limit;
  int status = 0;
  for (;;) {
    // WNOHANG makes waitpid return 0 while the child runs. Polling before the deadline test means
    // a child that has already ended is reported by its own ending, even if the time is also up.
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) break;
    if (ended < 0 && errno != EINTR) return Failure(RunOutcome::Ending::kLost);
    if (std::chrono::steady_clock::now() >= deadline) {
      // A negative pid addresses the process group; the second kill reaches the child itself if
      // that group does not exist.
      kill(-child, SIGKILL);
      kill(child, SIGKILL);
      // Collects the killed child so that no zombie stays behind; a signal arriving meanwhile only
      // restarts the wait.
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      return {RunOutcome::Ending::kTimedOut, 0, ""};
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  if (WIFEXITED(status)) return {RunOutcome::Ending::kExited, WEXITSTATUS(status), ""};
  return {RunOutcome::Ending::kSignalled, WTERMSIG(status), ""};
}

}  // namespace

PosixProcessRunner& PosixProcessRunner::Shared() {
  static PosixProcessRunner runner;
  return runner;
}

std::optional<std::string> PosixProcessRunner::FindProgram(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) {
    if (IsExecutableFile(name)) return name;
    return std::nullopt;
  }
  const char* path_setting = std::getenv("PATH");
  const std::string path = path_setting != nullptr ? path_setting : kDefaultPath;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find(':', start);
    // A path of "/a::/b" yields "/a", "" and "/b"; the empty entry becomes "./" plus the name.
    const std::string dir = path.substr(start, end == std::string::npos ? end : end - start);
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    if (end == std::string::npos) return std::nullopt;
    start = end + 1;
  }
}

RunOutcome PosixProcessRunner::Run(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const std::string& input, std::chrono::milliseconds time_limit) {
  // The input waits in an unnamed temporary file: the program reads it at
  // its own pace and no pipe can fill up.
  std::unique_ptr<std::FILE, FileCloser> input_file(std::tmpfile());
  // The flush moves stdio's buffer into the file, and the rewind is needed because the child
  // inherits the descriptor's offset and would otherwise start at the end.
  if (!input_file || std::fwrite(input.data(), 1, input.size(), input_file.get()) != input.size() ||
      std::fflush(input_file.get()) != 0 || lseek(fileno(input_file.get()), 0, SEEK_SET) != 0) {
    return Failure(RunOutcome::Ending::kInputFailed);
  }
  // Copies, so that exec gets writable strings whatever the caller holds.
  std::vector<std::string> words;
  words.reserve(arguments.size() + 1);
  words.push_back(program);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers refer into words, which must not change from here until exec.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int input_fd = fileno(input_file.get());
  const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t child = fork();
  if (child == 0) {
    // Only async-signal-safe calls between fork and exec. A process group
    // of its own lets the time limit end whatever the program started.
    setpgid(0, 0);
    dup2(input_fd, STDIN_FILENO);
    if (null_fd >= 0) {
      dup2(null_fd, STDOUT_FILENO);
      dup2(null_fd, STDERR_FILENO);
    }
    close_range(3, ~0U, 0);
    execv(argv[0], argv.data());
    // Reached only when execv fails, which the parent sees as kExited with status 127. _exit
    // leaves the stdio buffers copied from the parent unflushed.
    _exit(127);
  }
  // close may overwrite errno, so fork's value is kept for Failure.
  const int fork_errno = errno;
  if (null_fd >= 0) close(null_fd);
  if (child < 0) {
    errno = fork_errno;
    return Failure(RunOutcome::Ending::kStartFailed);
  }
  setpgid(child, child);  // also here, so that the group exists before any kill
  return WaitFor(child, time_limit);
}

}  // namespace os
