// The database engine as the subcommands run it: on the operating system's
// files, without a screen. Its fatal path writes the error log as it always
// does, then prints the log's lines on standard error and ends the program
// with status 1; no window is drawn and no key is waited for.
#pragma once

#include "db/engine.h"
#include "os/posix_file_system.h"

namespace cli {

inline constexpr int kEngineFailureStatus = 1;

class CommandEngine {
 public:
  // Starts the engine (StartEngine).
  CommandEngine();
  CommandEngine(const CommandEngine&) = delete;
  CommandEngine& operator=(const CommandEngine&) = delete;

  db::Engine& engine() { return engine_; }

 private:
  os::PosixFileSystem files_;
  db::Engine engine_{files_};
};

}  // namespace cli
