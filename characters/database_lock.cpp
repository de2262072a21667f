#include "characters/database_lock.h"

#include "os/io_codes.h"

namespace characters {

LockOutcome DatabaseLock::Acquire(os::FileSystem& files, const std::string& data_file_name) {
  Release();
  os::LockResult taken = files.Lock(data_file_name);
  if (taken.lock) {
    lock_ = std::move(taken.lock);
    return LockOutcome::kTaken;
  }
  return taken.code == os::kLockHeld ? LockOutcome::kHeldElsewhere : LockOutcome::kUnavailable;
}

}  // namespace characters
