#include "os/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "os/io_codes.h"

namespace os {
namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// The first entry of `directory` that equals `component` ignoring case.
std::string MatchInDirectory(const std::string& directory, const std::string& component) {
  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return component;
  std::string best;
  while (dirent* entry = readdir(dir)) {
    const std::string candidate = entry->d_name;
    if (strcasecmp(candidate.c_str(), component.c_str()) == 0 &&
        (best.empty() || candidate < best)) {
      best = candidate;
    }
  }
  closedir(dir);
  return best.empty() ? component : best;
}

class PosixFile : public File {
 public:
  explicit PosixFile(int descriptor) : descriptor_(descriptor) {}
  ~PosixFile() override {
    if (descriptor_ >= 0) close(descriptor_);
  }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  IoResult Read(std::int64_t offset, std::span<std::uint8_t> buffer) override {
    IoResult result;
    if (descriptor_ < 0) return {kInvalidHandle, 0};
    while (result.bytes < buffer.size()) {
      const ssize_t got =
          pread(descriptor_, buffer.data() + result.bytes, buffer.size() - result.bytes,
                static_cast<off_t>(offset + static_cast<std::int64_t>(result.bytes)));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return {CodeFromErrno(errno, kDiskReadError), result.bytes};
      if (got == 0) break;
      result.bytes += static_cast<std::size_t>(got);
    }
    return result;
  }

  IoResult Write(std::int64_t offset, std::span<const std::uint8_t> data) override {
    IoResult result;
    if (descriptor_ < 0) return {kInvalidHandle, 0};
    while (result.bytes < data.size()) {
      const ssize_t put =
          pwrite(descriptor_, data.data() + result.bytes, data.size() - result.bytes,
                 static_cast<off_t>(offset + static_cast<std::int64_t>(result.bytes)));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return {CodeFromErrno(errno, kDiskWriteError), result.bytes};
      if (put == 0) return {kDiskWriteError, result.bytes};
      result.bytes += static_cast<std::size_t>(put);
    }
    return result;
  }

  std::int64_t Size() override {
    struct stat info;
    if (descriptor_ < 0 || fstat(descriptor_, &info) != 0) return -1;
    return static_cast<std::int64_t>(info.st_size);
  }

  std::int16_t Sync() override {
    if (descriptor_ < 0) return kInvalidHandle;
    while (fdatasync(descriptor_) != 0) {
      if (errno != EINTR) return CodeFromErrno(errno, kDiskWriteError);
    }
    return 0;
  }

  std::int16_t Close() override {
    if (descriptor_ < 0) return kInvalidHandle;
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // A failed close still releases the descriptor: it must not be retried.
    if (close(descriptor) != 0 && errno != EINTR) {
      return CodeFromErrno(errno, kDiskWriteError);
    }
    return 0;
  }

 private:
  int descriptor_;
};

OpenResult OpenWithFlags(const std::string& name, int flags) {
  const std::string path = ResolvePathCase(name);
  int descriptor;
  do {
    descriptor = open(path.c_str(), flags | O_CLOEXEC, 0666);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return {CodeFromErrno(errno, kAccessDenied), nullptr};
  struct stat info;
  if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(descriptor);
    return {kAccessDenied, nullptr};
  }
  return {0, std::make_unique<PosixFile>(descriptor)};
}

}  // namespace

std::int16_t CodeFromErrno(int error_number, std::int16_t fallback) {
  switch (error_number) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return kAccessDenied;
    case EBADF:
      return kInvalidHandle;
    case ENOMEM:
      return kNotEnoughMemory;
    case EXDEV:
      return kCannotRenameAcrossDrives;
    default:
      return fallback;
  }
}

std::string ResolvePathCase(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  std::string resolved = path[0] == '/' ? "/" : "";
  std::size_t start = path[0] == '/' ? 1 : 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string component = path.substr(start, end - start);
    if (!component.empty()) {
      std::string candidate = resolved + component;
      if (!Exists(candidate) && component != "." && component != "..") {
        candidate = resolved + MatchInDirectory(resolved, component);
      }
      resolved = candidate;
      if (end < path.size()) resolved += '/';
    }
    start = end + 1;
  }
  return resolved;
}

OpenResult PosixFileSystem::Open(const std::string& name) { return OpenWithFlags(name, O_RDWR); }

OpenResult PosixFileSystem::Create(const std::string& name) {
  return OpenWithFlags(name, O_RDWR | O_CREAT | O_TRUNC);
}

std::int16_t PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  if (std::rename(ResolvePathCase(from).c_str(), ResolvePathCase(to).c_str()) != 0) {
    return CodeFromErrno(errno, kAccessDenied);
  }
  return 0;
}

std::int16_t PosixFileSystem::Remove(const std::string& name) {
  if (unlink(ResolvePathCase(name).c_str()) != 0) {
    return CodeFromErrno(errno, kAccessDenied);
  }
  return 0;
}

std::int16_t PosixFileSystem::SyncDirectoryOf(const std::string& name) {
  const std::string path = ResolvePathCase(name);
  const std::size_t slash = path.rfind('/');
  const std::string directory =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return CodeFromErrno(errno, kAccessDenied);
  std::int16_t code = 0;
  while (fsync(descriptor) != 0) {
    if (errno == EINTR) continue;
    // Some file systems cannot sync a directory; their entries are durable.
    if (errno != EINVAL) code = CodeFromErrno(errno, kDiskWriteError);
    break;
  }
  close(descriptor);
  return code;
}

}  // namespace os
