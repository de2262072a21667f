/*
 * Writes a file under a temporary name and renames it over the target once its content is synced.
 * An empty temporary_ means there is nothing to remove, and a null stream_ nothing to close, which
 * lets Discard serve every failure as well as the destructor.
 */
#include "cli/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "os/file_names.h"

namespace cli {

OutputFile::~OutputFile() { Discard(); }

bool OutputFile::Open(const std::string& target, std::string& error) {
  target_ = target;
  // Placed beside the target so that the rename stays within one file system; mkstemp replaces the
  // six X's in place.
  temporary_ = target + ".tmp-XXXXXX";
  const int descriptor = mkstemp(temporary_.data());
  if (descriptor < 0) {
    error = std::strerror(errno);
    temporary_.clear();
    return false;
  }
  stream_ = fdopen(descriptor, "w");
  if (!stream_) {
    // Taken before close and Discard, which may change errno.
    error = std::strerror(errno);
    close(descriptor);
    Discard();
    return false;
  }
  return true;
}

bool OutputFile::Commit(std::string& error) {
  // Needs a successful Open. The flush comes before fsync, which knows nothing of bytes still in
  // the stdio buffer.
  const bool written =
      std::fflush(stream_) == 0 && !std::ferror(stream_) && fsync(fileno(stream_)) == 0;
  const int saved_errno = errno;
  const bool closed = std::fclose(stream_) == 0;
  // fclose releases the stream even when it fails, so Discard must not close it again.
  stream_ = nullptr;
  if (!written || !closed) {
    error = std::strerror(written ? errno : saved_errno);
    Discard();
    return false;
  }
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    error = std::strerror(errno);
    Discard();
    return false;
  }
  // The temporary name no longer exists; clearing it leaves Discard nothing to remove.
  temporary_.clear();
  std::string directory = target_.substr(0, target_.size() - os::NameWithExtension(target_).size());
  if (directory.empty()) directory = ".";
  const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    // Makes the rename itself durable. The result is not checked, as the target has already been
    // replaced.
    fsync(descriptor);
    close(descriptor);
  }
  return true;
}

void OutputFile::Discard() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporary_.empty()) std::remove(temporary_.c_str());
  temporary_.clear();
}

}  // namespace cli
