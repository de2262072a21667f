/*
 * Carries out the file layer with Linux and POSIX system calls. A name first goes through
 * ResolvePathCase, which spells it as found on the disk; CreateNew does this for the directory
 * part only. The open calls then hand the descriptor to an object that owns it and closes it when
 * destroyed. Failures come back as codes: CodeFromErrno translates errno, with a fallback from the
 * caller for values it does not list, so errno must be read before another system call can change
 * it. Reads and writes interrupted by a signal continue where they stopped.
 */
#include "os/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "os/io_codes.h"

namespace os {
namespace {

// lstat does not follow a symbolic link, so a link whose target is gone still counts as existing
// and keeps its name.
bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// The first entry of `directory` that equals `component` ignoring case.
std::string MatchInDirectory(const std::string& directory, const std::string& component) {
  // An empty directory means that nothing of a relative path has been resolved yet, so the search
  // starts in the current directory.
  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return component;
  std::string best;
  while (dirent* entry = readdir(dir)) {
    const std::string candidate = entry->d_name;
    // readdir gives entries in no fixed order. Taking the smallest in byte order makes the choice
    // repeatable: CAMP.DAT wins over Camp.dat, as "A" sorts before "a".
    if (strcasecmp(candidate.c_str(), component.c_str()) == 0 &&
        (best.empty() || candidate < best)) {
      best = candidate;
    }
  }
  closedir(dir);
  return best.empty() ? component : best;
}

// Owns its descriptor, which is -1 once closed. Reads and writes name their offset, so no file
// position is shared between calls.
class PosixFile : public File {
 public:
  PosixFile(int descriptor, bool writable) : descriptor_(descriptor), writable_(writable) {}
  ~PosixFile() override {
    if (descriptor_ >= 0) close(descriptor_);
  }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  IoResult Read(std::int64_t offset, std::span<std::uint8_t> buffer) override {
    IoResult result;
    if (descriptor_ < 0) return {kInvalidHandle, 0};
    // pread may deliver less than asked before the end of the file, so the loop goes on until the
    // buffer is full or a read gives 0.
    while (result.bytes < buffer.size()) {
      const ssize_t got =
          pread(descriptor_, buffer.data() + result.bytes, buffer.size() - result.bytes,
                static_cast<off_t>(offset + static_cast<std::int64_t>(result.bytes)));
      if (got < 0 && errno == EINTR) continue;
      // The bytes read before the error are reported along with the code.
      if (got < 0) return {CodeFromErrno(errno, kDiskReadError), result.bytes};
      if (got == 0) break;
      result.bytes += static_cast<std::size_t>(got);
    }
    return result;
  }

  IoResult Write(std::int64_t offset, std::span<const std::uint8_t> data) override {
    IoResult result;
    if (descriptor_ < 0) return {kInvalidHandle, 0};
    // Checked here because pwrite on a read-only descriptor fails with EBADF, which would come out
    // as kInvalidHandle instead of kAccessDenied.
    if (!writable_) return {kAccessDenied, 0};
    while (result.bytes < data.size()) {
      const ssize_t put =
          pwrite(descriptor_, data.data() + result.bytes, data.size() - result.bytes,
                 static_cast<off_t>(offset + static_cast<std::int64_t>(result.bytes)));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return {CodeFromErrno(errno, kDiskWriteError), result.bytes};
      // Without progress the loop would never end, so a write of 0 bytes counts as an error.
      if (put == 0) return {kDiskWriteError, result.bytes};
      result.bytes += static_cast<std::size_t>(put);
    }
    StartWriteBackEarly(result.bytes);
    return result;
  }

  std::int64_t Size() override {
    struct stat info;
    if (descriptor_ < 0 || fstat(descriptor_, &info) != 0) return -1;
    return static_cast<std::int64_t>(info.st_size);
  }

  std::int16_t Truncate(std::int64_t length) override {
    if (descriptor_ < 0) return kInvalidHandle;
    if (!writable_) return kAccessDenied;
    while (ftruncate(descriptor_, static_cast<off_t>(length)) != 0) {
      if (errno != EINTR) return CodeFromErrno(errno, kDiskWriteError);
    }
    return 0;
  }

  std::int16_t Sync() override {
    if (descriptor_ < 0) return kInvalidHandle;
    // fdatasync also writes the metadata needed to read the data back, such as a new length, but
    // may leave out times.
    while (fdatasync(descriptor_) != 0) {
      if (errno != EINTR) return CodeFromErrno(errno, kDiskWriteError);
    }
    unsynced_bytes_ = 0;
    return 0;
  }

  std::int16_t Close() override {
    if (descriptor_ < 0) return kInvalidHandle;
    const int descriptor = descriptor_;
    // Cleared before the close, so that neither a second Close nor the destructor closes a number
    // the system may have given to another file since.
    descriptor_ = -1;
    // A failed close still releases the descriptor: it must not be retried.
    if (close(descriptor) != 0 && errno != EINTR) {
      return CodeFromErrno(errno, kDiskWriteError);
    }
    return 0;
  }

 private:
  // A long run of writes (a sorted data file, a rebuilt index) would leave
  // all of its pages for the final sync to write at once. Past every
  // kWriteBackBytes the system is asked to start writing them out, without
  // waiting, so that the sync finds little left. Only a hint: its failure
  // is the sync's to report.
  void StartWriteBackEarly(std::size_t written) {
    unsynced_bytes_ += written;
    // Counts bytes written, also when they hit the same place again. With writes of 1 MiB the
    // eighth reaches the limit of 8 MiB and starts the write-back.
    if (unsynced_bytes_ < kWriteBackBytes) return;
    unsynced_bytes_ = 0;
    // Offset 0 with length 0 means the whole file up to its end.
    sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE);
  }

  static constexpr std::size_t kWriteBackBytes = std::size_t{8} << 20;
  int descriptor_;
  std::size_t unsynced_bytes_ = 0;
  bool writable_;
};

// A flock(2) lock on a descriptor of its own.
class PosixFileLock : public FileLock {
 public:
  // Takes over a descriptor that already holds the lock. A flock lock belongs to one opening of
  // the file, so two openings exclude each other even inside one process, and closing the
  // descriptor gives the lock up.
  explicit PosixFileLock(int descriptor) : descriptor_(descriptor) {}
  ~PosixFileLock() override { close(descriptor_); }
  PosixFileLock(const PosixFileLock&) = delete;
  PosixFileLock& operator=(const PosixFileLock&) = delete;

 private:
  int descriptor_;
};

// A FIFO, pipe or terminal read in the order its bytes come.
class StreamFile : public File {
 public:
  explicit StreamFile(int descriptor) : descriptor_(descriptor) {}
  ~StreamFile() override {
    if (descriptor_ >= 0) close(descriptor_);
  }
  StreamFile(const StreamFile&) = delete;
  StreamFile& operator=(const StreamFile&) = delete;

  // Pipes cannot seek, so the offset is ignored and a plain read is used. The call returns when
  // the buffer is full, the input ends or an error occurs; until then it waits for more bytes.
  IoResult Read(std::int64_t, std::span<std::uint8_t> buffer) override {
    IoResult result;
    if (descriptor_ < 0) return {kInvalidHandle, 0};
    while (result.bytes < buffer.size()) {
      const ssize_t got =
          read(descriptor_, buffer.data() + result.bytes, buffer.size() - result.bytes);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return {CodeFromErrno(errno, kDiskReadError), result.bytes};
      if (got == 0) break;
      result.bytes += static_cast<std::size_t>(got);
    }
    return result;
  }
  IoResult Write(std::int64_t, std::span<const std::uint8_t>) override {
    return {kAccessDenied, 0};
  }
  std::int64_t Size() override { return -1; }
  std::int16_t Truncate(std::int64_t) override { return kAccessDenied; }
  std::int16_t Sync() override { return kAccessDenied; }
  std::int16_t Close() override {
    if (descriptor_ < 0) return kInvalidHandle;
    close(descriptor_);
    descriptor_ = -1;
    return 0;
  }

 private:
  int descriptor_;
};

// Opens the regular file `path` (already resolved). O_NONBLOCK keeps the
// open of a FIFO from waiting for a writer; it is refused below, and regular
// files ignore the flag.
OpenResult OpenPathWithFlags(const std::string& path, int flags) {
  int descriptor;
  do {
    // The mode matters only when O_CREAT makes a new file, and the process's umask is taken off
    // it.
    descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return {CodeFromErrno(errno, kAccessDenied), nullptr};
  struct stat info;
  // Checks the open descriptor rather than the path, so the answer holds for the file actually
  // opened even if the name changes meanwhile.
  if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(descriptor);
    return {kAccessDenied, nullptr};
  }
  // The access mode is a field of several bits, and O_RDONLY is 0 on Linux, so it has to be masked
  // out and compared.
  return {0, std::make_unique<PosixFile>(descriptor, (flags & O_ACCMODE) != O_RDONLY)};
}

OpenResult OpenWithFlags(const std::string& name, int flags) {
  return OpenPathWithFlags(ResolvePathCase(name), flags);
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "data/CAMP.DAT" gives "data", "CAMP.DAT" gives "." and "/CAMP.DAT" gives "/".
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

std::string LastComponent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

FileInfo InfoOf(const std::string& path, std::string name) {
  FileInfo info{std::move(name), FileInfo::Kind::kOther, 0, 0, false};
  struct stat st;
  // An entry that cannot be examined, such as a link without a target, stays kOther and not
  // writable, so List still shows it.
  if (stat(path.c_str(), &st) != 0) return info;
  info.kind = S_ISREG(st.st_mode)   ? FileInfo::Kind::kRegular
              : S_ISDIR(st.st_mode) ? FileInfo::Kind::kDirectory
                                    : FileInfo::Kind::kOther;
  if (info.kind == FileInfo::Kind::kRegular) info.size = static_cast<std::uint64_t>(st.st_size);
  info.modified = st.st_mtime;
  // A mode without any write permission protects the file even from a user
  // the system would let write it.
  info.writable = (st.st_mode & 0222) != 0 && access(path.c_str(), W_OK) == 0;
  return info;
}

mode_t NewFileMode() {
  // The mask can be read only by setting it, so it is set to 0 and put back at once. A mask of 022
  // gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The file that is really replaced: a symbolic link's target, so that the
// link stays a link.
bool ReplacedFile(const std::string& path, std::string& target) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
    target = path;
    return true;
  }
  char resolved[PATH_MAX];
  // Follows a chain of links to its end. It fails when the target does not exist, and the caller
  // then reads the reason from errno.
  if (realpath(path.c_str(), resolved) == nullptr) return false;
  target = resolved;
  return true;
}

}  // namespace

// The fallback names the operation that failed: ENOSPC is not listed, so a write on a full disk
// gives kDiskWriteError.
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
  // An exact match wins, and another entry that differs only in case is not considered.
  if (path.empty() || Exists(path)) return path;
  std::string resolved = path[0] == '/' ? "/" : "";
  std::size_t start = path[0] == '/' ? 1 : 0;
  // Walks the path one component at a time. With data/CAMP.DAT on the disk, "DATA/camp.dat" first
  // becomes "data/", then "camp.dat" is looked up in there and the result is "data/CAMP.DAT".
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string component = path.substr(start, end - start);
    // Doubled slashes and a slash at the end give empty components, which are passed over.
    if (!component.empty()) {
      std::string candidate = resolved + component;
      if (!Exists(candidate) && component != "." && component != "..") {
        // Without a match the component comes back as typed, so a file about to be created gets
        // the spelling the caller gave.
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

OpenResult PosixFileSystem::OpenForReading(const std::string& name) {
  return OpenWithFlags(name, O_RDONLY);
}

OpenResult PosixFileSystem::OpenStream(const std::string& name) {
  const std::string path = ResolvePathCase(name);
  int descriptor;
  do {
    // Without O_NONBLOCK, opening a FIFO waits for a writer, unlike in OpenPathWithFlags.
    descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return {CodeFromErrno(errno, kAccessDenied), nullptr};
  struct stat info;
  if (fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(descriptor);
    return {kAccessDenied, nullptr};
  }
  if (S_ISREG(info.st_mode)) return {0, std::make_unique<PosixFile>(descriptor, false)};
  return {0, std::make_unique<StreamFile>(descriptor)};
}

// The name is matched without regard to case first, so creating "camp.dat" empties an existing
// CAMP.DAT; CreateNew is the call that avoids this.
OpenResult PosixFileSystem::Create(const std::string& name) {
  return OpenWithFlags(name, O_RDWR | O_CREAT | O_TRUNC);
}

OpenResult PosixFileSystem::CreateNew(const std::string& name, const std::string& like) {
  const std::size_t slash = name.rfind('/');
  const std::string path = slash == std::string::npos
                               ? name
                               : ResolvePathCase(name.substr(0, slash)) + name.substr(slash);
  // O_EXCL refuses a name that exists, even a link without a target. EEXIST is not listed in
  // CodeFromErrno, so the fallback kAccessDenied is returned.
  OpenResult created = OpenPathWithFlags(path, O_RDWR | O_CREAT | O_EXCL);
  struct stat model;
  if (!created.file || like.empty() || stat(ResolvePathCase(like).c_str(), &model) != 0) {
    return created;
  }
  // The umask may have taken bits off at creation, so the model's permissions are set explicitly.
  // If that fails, the new file is removed again.
  if (chmod(path.c_str(), model.st_mode & 07777) == 0) return created;
  // Saved first, because closing and unlinking may change errno.
  const std::int16_t code = CodeFromErrno(errno, kAccessDenied);
  created.file->Close();
  unlink(path.c_str());
  return {code, nullptr};
}

// Both names are matched without regard to case, and an existing target is replaced: a rename to
// "camp.dat" can land on CAMP.DAT.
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

std::int16_t PosixFileSystem::MakeDirectory(const std::string& name) {
  if (mkdir(ResolvePathCase(name).c_str(), 0777) != 0) {
    return errno == EEXIST ? kAccessDenied : CodeFromErrno(errno, kAccessDenied);
  }
  return 0;
}

std::int16_t PosixFileSystem::RemoveDirectory(const std::string& name) {
  // A directory that is not empty gives an errno outside the list, hence the fallback
  // kAccessDenied.
  if (rmdir(ResolvePathCase(name).c_str()) != 0) return CodeFromErrno(errno, kAccessDenied);
  return 0;
}

std::int16_t PosixFileSystem::SyncDirectoryOf(const std::string& name) {
  // Syncing a file does not promise that its directory entry is on the disk, so the directory that
  // holds the name is opened and synced itself.
  const std::string directory = DirectoryOf(ResolvePathCase(name));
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

StatResult PosixFileSystem::Stat(const std::string& name) {
  const std::string path = ResolvePathCase(name);
  struct stat st;
  if (name.empty() || stat(path.c_str(), &st) != 0) {
    return {name.empty() ? kFileNotFound : CodeFromErrno(errno, kFileNotFound), {}};
  }
  // Passes on the spelling found on the disk, not the one asked for; NameOnDisk and ExistsExactly
  // depend on this.
  return {0, InfoOf(path, LastComponent(path))};
}

ListResult PosixFileSystem::List(const std::string& directory) {
  const std::string path = ResolvePathCase(directory.empty() ? "." : directory);
  DIR* dir = opendir(path.c_str());
  if (dir == nullptr) return {CodeFromErrno(errno, kPathNotFound), {}};
  ListResult result;
  const std::string prefix = path.back() == '/' ? path : path + "/";
  // readdir returns null both at the end and on an error, and only errno tells them apart. It is
  // cleared before each call because InfoOf may have set it.
  errno = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string entry_name = entry->d_name;
    if (entry_name != "." && entry_name != "..") {
      result.entries.push_back(InfoOf(prefix + entry_name, entry_name));
    }
    errno = 0;
  }
  // A listing that broke off is dropped whole, so callers do not take a part for the full
  // directory.
  if (errno != 0) result = {CodeFromErrno(errno, kDiskReadError), {}};
  closedir(dir);
  return result;
}

LockResult PosixFileSystem::Lock(const std::string& name) {
  // Read-only and non-blocking: the lock never needs write access and never
  // waits on a FIFO.
  const std::string path = ResolvePathCase(name);
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return {CodeFromErrno(errno, kAccessDenied), nullptr};
  // LOCK_NB makes flock return at once with EWOULDBLOCK when another holder has the file, which
  // becomes kLockHeld.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const std::int16_t code =
        errno == EWOULDBLOCK ? kLockHeld : CodeFromErrno(errno, kAccessDenied);
    close(descriptor);
    return {code, nullptr};
  }
  return {0, std::make_unique<PosixFileLock>(descriptor)};
}

// Makes the new file in the directory of the one it replaces, so that the later rename stays
// within one directory. The caller writes the file and then renames temporary to target.
ReplacementResult PosixFileSystem::CreateReplacement(const std::string& name) {
  ReplacementResult result;
  if (!ReplacedFile(ResolvePathCase(name), result.target)) {
    return {CodeFromErrno(errno, kAccessDenied), nullptr, {}, {}};
  }
  // For "data/CAMP.DAT" the pattern is "data/.CAMP.DAT.XXXXXX". mkostemp writes the name it chose
  // over the six X's, so temporary holds the real name afterwards.
  result.temporary = DirectoryOf(result.target) + "/." + LastComponent(result.target) + ".XXXXXX";
  const int descriptor = mkostemp(result.temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return {CodeFromErrno(errno, kAccessDenied), nullptr, {}, {}};
  struct stat old;
  // mkostemp creates the file for its owner alone (0600), so the permissions are set here: those
  // of the old file, or the usual ones when there is none.
  const mode_t mode =
      stat(result.target.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  if (fchmod(descriptor, mode) != 0) {
    const std::int16_t code = CodeFromErrno(errno, kAccessDenied);
    close(descriptor);
    unlink(result.temporary.c_str());
    return {code, nullptr, {}, {}};
  }
  result.file = std::make_unique<PosixFile>(descriptor, true);
  return result;
}

}  // namespace os
