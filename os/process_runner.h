// Running another program to completion with a document on its input, as
// the print command is run; replaceable in tests (testing/scripted_process_runner.h)
// so that no test needs a real program.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace os {

// How a run ended. `detail` is the system's reason for the three failures
// that come before or around the program (kInputFailed, kStartFailed,
// kLost); empty otherwise.
struct RunOutcome {
  enum class Ending {
    kExited,       // the program ended by itself; `status` is its exit status
    kSignalled,    // a signal ended it; `status` is the signal's number
    kTimedOut,     // still running at the time limit: it and its group were killed
    kInputFailed,  // the input could not be made ready; nothing was started
    kStartFailed,  // the program could not be started
    kLost,         // waiting for it failed; its end is unknown
  };
  Ending ending = Ending::kExited;
  int status = 0;
  std::string detail;
  bool operator==(const RunOutcome&) const = default;
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;

  // The program exec would run for `name`: `name` itself when it holds a
  // '/', else the first executable regular file of that name in a PATH
  // directory (an empty PATH entry is the current directory). nullopt when
  // there is none.
  virtual std::optional<std::string> FindProgram(const std::string& name) = 0;

  // Runs `program` (a path, as FindProgram gives it) with `arguments` after
  // its name, never through a shell, with `input` on its standard input and
  // its own output and messages thrown away, in a process group of its own.
  // Waits for it to end, at most for `time_limit`; a program still running
  // then is killed with everything it started. Returns once it has ended.
  virtual RunOutcome Run(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input, std::chrono::milliseconds time_limit) = 0;
};

}  // namespace os
