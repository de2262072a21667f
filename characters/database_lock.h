// The advisory lock that marks a database as in use: the full-screen program
// holds it on the data file while the database is open, and the command
// line's writing commands (import, rebuild) take it before they change a
// file, so that two programs never write one database at once. It is a
// flock(2) lock on a descriptor of its own, released when the descriptor is
// closed (also when the program ends in any way).
#pragma once

#include <string>

namespace characters {

enum class LockOutcome {
  kTaken,          // this program now holds the lock
  kHeldElsewhere,  // another program holds it
  kUnavailable,    // the file cannot be opened or locked (e.g. not on disk)
};

class DatabaseLock {
 public:
  DatabaseLock() = default;
  ~DatabaseLock() { Release(); }
  DatabaseLock(const DatabaseLock&) = delete;
  DatabaseLock& operator=(const DatabaseLock&) = delete;

  // Takes the lock on the data file `data_file_name` (resolved
  // case-insensitively) without waiting; a lock already held is released
  // first.
  LockOutcome Acquire(const std::string& data_file_name);
  // Gives the lock up; nothing happens when none is held.
  void Release();

 private:
  int descriptor_ = -1;
};

}  // namespace characters
