#include "characters/database_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "os/posix_file_system.h"

namespace characters {

LockOutcome DatabaseLock::Acquire(const std::string& data_file_name) {
  Release();
  // Non-blocking and read-only: the lock never waits on a FIFO and never
  // needs write access.
  const std::string path = os::ResolvePathCase(data_file_name);
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return LockOutcome::kUnavailable;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    close(descriptor);
    return held ? LockOutcome::kHeldElsewhere : LockOutcome::kUnavailable;
  }
  descriptor_ = descriptor;
  return LockOutcome::kTaken;
}

void DatabaseLock::Release() {
  if (descriptor_ < 0) return;
  close(descriptor_);
  descriptor_ = -1;
}

}  // namespace characters
