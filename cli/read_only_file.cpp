#include "cli/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "db/error_codes.h"
#include "os/posix_file_system.h"

namespace cli {
namespace {

class ReadOnlyFile final : public os::File {
 public:
  explicit ReadOnlyFile(int descriptor) : descriptor_(descriptor) {}
  ~ReadOnlyFile() override { Close(); }

  os::IoResult Read(std::int64_t offset, std::span<std::uint8_t> buffer) override {
    std::size_t done = 0;
    while (done < buffer.size()) {
      const ssize_t got = pread(descriptor_, buffer.data() + done, buffer.size() - done,
                                static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return {db::kDiskReadError, done};
      if (got == 0) break;
      done += static_cast<std::size_t>(got);
    }
    return {0, done};
  }
  os::IoResult Write(std::int64_t, std::span<const std::uint8_t>) override {
    return {db::kAccessDenied, 0};
  }
  std::int64_t Size() override {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 ? status.st_size : -1;
  }
  std::int16_t Sync() override { return db::kAccessDenied; }
  std::int16_t Close() override {
    if (descriptor_ < 0) return db::kInvalidHandle;
    close(descriptor_);
    descriptor_ = -1;
    return 0;
  }

 private:
  int descriptor_;
};

}  // namespace

std::unique_ptr<os::File> OpenReadOnly(const std::string& name, std::string& error) {
  const std::string path = os::ResolvePathCase(name);
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    error = errno == ENOENT ? "file not found" : std::strerror(errno);
    return nullptr;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    error = "not a regular file";
    return nullptr;
  }
  return std::make_unique<ReadOnlyFile>(descriptor);
}

bool ReadWholeFile(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) {
  const std::unique_ptr<os::File> file = OpenReadOnly(name, error);
  if (!file) return false;
  const std::int64_t size = file->Size();
  if (size < 0) {
    error = "its size cannot be read";
    return false;
  }
  bytes.resize(static_cast<std::size_t>(size));
  const os::IoResult read = file->Read(0, bytes);
  if (read.code != 0 || read.bytes != bytes.size()) {
    error = "read error";
    return false;
  }
  return true;
}

}  // namespace cli
