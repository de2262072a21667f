/*
 * Takes the lock on the change marker, making that file first when only the data file exists, and
 * tells a lock held elsewhere from other failures.
 */
#include "characters/database_lock.h"

#include "characters/change_marker.h"
#include "os/file_exists.h"
#include "os/io_codes.h"

namespace characters {

LockOutcome DatabaseLock::Acquire(os::FileSystem& files, const std::string& data_file_name) {
  // Dropped before anything can fail, so a failed call leaves no earlier lock held.
  Release();
  const std::string marker = ChangeMarkerName(data_file_name);
  if (!os::FileExists(files, marker) &&
      (!os::FileExists(files, data_file_name) || MakeSettledMarker(files, data_file_name) != 0)) {
    return LockOutcome::kUnavailable;
  }
  os::LockResult taken = files.Lock(marker);
  if (taken.lock) {
    lock_ = std::move(taken.lock);
    return LockOutcome::kTaken;
  }
  return taken.code == os::kLockHeld ? LockOutcome::kHeldElsewhere : LockOutcome::kUnavailable;
}

}  // namespace characters
