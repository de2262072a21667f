#include "ui/print_spooler.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "ui/cp437.h"

namespace ui {
namespace {

constexpr const char* kDefaultCommand = "lp";
constexpr const char* kDefaultPath = "/usr/local/bin:/usr/bin:/bin";

bool IsExecutableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Control bytes stay as they are: they are the page's layout, not glyphs.
std::string ToUtf8KeepingControls(const std::string& document) {
  std::string out;
  out.reserve(document.size());
  for (char c : document) {
    if (static_cast<unsigned char>(c) < 0x20) {
      out += c;
    } else {
      out += Cp437ToUtf8(std::string(1, c));
    }
  }
  return out;
}

// "60 seconds", or "250 ms" for a limit that is no whole number of seconds.
std::string LimitText(std::chrono::milliseconds limit) {
  const auto ms = limit.count();
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " seconds" : std::to_string(ms) + " ms";
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::vector<std::string> SplitPrintCommand(std::string_view setting) {
  std::vector<std::string> words;
  std::string word;
  for (char c : setting) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  if (words.empty()) words.emplace_back(kDefaultCommand);
  return words;
}

std::vector<std::string> PrintCommand() {
  const char* setting = std::getenv("SAGEKEEP_PRINT_COMMAND");
  return SplitPrintCommand(setting != nullptr ? setting : "");
}

std::optional<std::string> FindProgram(const std::string& name) {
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
    const std::string dir = path.substr(start, end == std::string::npos ? end : end - start);
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    if (end == std::string::npos) return std::nullopt;
    start = end + 1;
  }
}

int PrinterStatus() { return FindProgram(PrintCommand().front()) ? 0 : 2; }

void ResetPrinter() {}

PrintSpooler::PrintSpooler(std::vector<std::string> command, std::chrono::milliseconds time_limit)
    : command_(std::move(command)), time_limit_(time_limit) {
  if (command_.empty()) command_.emplace_back(kDefaultCommand);
}

void PrintSpooler::Write(std::string_view text) { document_.append(text); }

bool PrintSpooler::Close() {
  error_.clear();
  const std::string document = std::move(document_);
  document_.clear();
  if (document.empty()) return true;
  const std::optional<std::string> program = FindProgram(command_.front());
  if (!program) {
    error_ = "the print command \"" + command_.front() + "\" was not found";
    return false;
  }
  return Run(*program, ToUtf8KeepingControls(document));
}

bool PrintSpooler::Run(const std::string& program, const std::string& document) {
  // The document waits in an unnamed temporary file: the command reads it at
  // its own pace and no pipe can fill up.
  std::unique_ptr<std::FILE, FileCloser> input(std::tmpfile());
  if (!input || std::fwrite(document.data(), 1, document.size(), input.get()) != document.size() ||
      std::fflush(input.get()) != 0 || lseek(fileno(input.get()), 0, SEEK_SET) != 0) {
    error_ = std::string("the document could not be prepared: ") + std::strerror(errno);
    return false;
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (std::size_t i = 1; i < command_.size(); ++i) argv.push_back(command_[i].data());
  argv.push_back(nullptr);
  const int input_fd = fileno(input.get());
  const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t child = fork();
  if (child == 0) {
    // Only async-signal-safe calls between fork and exec. A process group
    // of its own lets the time limit end whatever the command started.
    setpgid(0, 0);
    dup2(input_fd, STDIN_FILENO);
    if (null_fd >= 0) {
      dup2(null_fd, STDOUT_FILENO);
      dup2(null_fd, STDERR_FILENO);
    }
    close_range(3, ~0U, 0);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (null_fd >= 0) close(null_fd);
  if (child < 0) {
    error_ = std::string("the print command could not be started: ") + std::strerror(errno);
    return false;
  }
  setpgid(child, child);  // also here, so that the group exists before any kill
  return WaitForCommand(child);
}

bool PrintSpooler::WaitForCommand(pid_t child) {
  constexpr auto kPollInterval = std::chrono::milliseconds(10);
  const auto deadline = std::chrono::steady_clock::now() + time_limit_;
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) break;
    if (ended < 0 && errno != EINTR) {
      error_ = std::string("the print command was lost: ") + std::strerror(errno);
      return false;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(-child, SIGKILL);
      kill(child, SIGKILL);
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      error_ = "the print command did not finish within " + LimitText(time_limit_);
      return false;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  error_ = WIFEXITED(status)
               ? "the print command ended with status " + std::to_string(WEXITSTATUS(status))
               : "the print command was stopped by signal " + std::to_string(WTERMSIG(status));
  return false;
}

}  // namespace ui
