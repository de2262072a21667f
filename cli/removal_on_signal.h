// A temporary file that a terminating signal (Ctrl-C, a kill, a hang-up)
// must not leave behind: while a RemovalOnSignal lives, such a signal
// removes the file, then ends the program as the signal does.
#pragma once

#include <string>

namespace cli {

class RemovalOnSignal {
 public:
  // Starts guarding `path` (one file at a time in the program).
  explicit RemovalOnSignal(const std::string& path);
  // Stops guarding; the signals' handling is as before.
  ~RemovalOnSignal();
  RemovalOnSignal(const RemovalOnSignal&) = delete;
  RemovalOnSignal& operator=(const RemovalOnSignal&) = delete;
};

}  // namespace cli
