// The advisory lock that marks a database as in use: it is taken by every
// program that opens the database for writing (the full-screen program, for
// as long as the database is open; the command line's writing commands, for
// as long as they run), and a database whose lock another program holds is
// never written, so that two programs never write one database at once.
// Taken through the file layer (os::FileSystem::Lock) and released with the
// object, also when the program ends in any way.
//
// The lock is held on the change marker <name>.CHG (change_marker.h), not on
// the data file: a sort renames the data file aside and writes a new one,
// and a restore renames another file into its place, and a lock on the data
// file would go with the old file. The marker is never renamed or removed.
#pragma once

#include <memory>
#include <string>

#include "os/file_system.h"

namespace characters {

enum class LockOutcome {
  kTaken,          // this program now holds the lock
  kHeldElsewhere,  // another program holds it
  kUnavailable,    // the file cannot be opened or locked (e.g. not there)
};

class DatabaseLock {
 public:
  // Takes the lock of the database whose data file is `data_file_name`
  // (resolved case-insensitively) without waiting; a lock already held is
  // released first. A missing marker is made (reading "0") to hold the lock
  // while the data file is there; with neither, nothing is made and the
  // outcome is kUnavailable. (A sort holds the marker while its data file is
  // renamed aside.)
  LockOutcome Acquire(os::FileSystem& files, const std::string& data_file_name);
  // Gives the lock up; nothing happens when none is held.
  void Release() { lock_.reset(); }
  bool Held() const { return lock_ != nullptr; }

 private:
  std::unique_ptr<os::FileLock> lock_;
};

}  // namespace characters
