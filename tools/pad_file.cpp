#include "tools/pad_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace tools {
namespace {

constexpr char kEndOfFile = 26;  // Ctrl-Z
constexpr std::size_t kReadChunk = 4096;

// Collects pad lines from a text fed to it in pieces.
class PadTextParser {
 public:
  // Takes the next piece; false once no more text is wanted.
  bool Feed(std::string_view piece) {
    for (const char c : piece) {
      if (done_) return false;
      if (after_cr_ && c == '\n') {
        after_cr_ = false;
        continue;
      }
      after_cr_ = false;
      if (c == kEndOfFile) {
        Finish();
        return false;
      }
      if (c == '\r' || c == '\n') {
        after_cr_ = c == '\r';
        EndLine();
      } else {
        line_open_ = true;
        std::string& line = lines_[static_cast<std::size_t>(count_)];
        if (line.size() < static_cast<std::size_t>(kPadLineWidth)) line.push_back(c);
      }
    }
    return !done_;
  }
  // The file ended: a last line without a line end still counts.
  void Finish() {
    if (line_open_) EndLine();
    done_ = true;
  }
  PadLines Take() { return std::move(lines_); }

 private:
  void EndLine() {
    line_open_ = false;
    if (++count_ == kPadLineCount) done_ = true;
  }

  PadLines lines_;
  int count_ = 0;
  bool line_open_ = false;
  bool after_cr_ = false;
  bool done_ = false;
};

PadFileError Failure(PadFileError::Operation operation, const std::string& path, int error) {
  return PadFileError{operation, path, error};
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The file that is really replaced: a symbolic link's target, so that the
// link stays a link.
std::optional<std::string> ReplacedFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

// Syncs the directory so that the rename survives a crash. File systems
// that cannot sync a directory say EINVAL; that is no failure of the save.
bool SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

}  // namespace

std::string PadFileError::Describe() const {
  const char* verb = operation == Operation::kRead    ? "read"
                     : operation == Operation::kWrite ? "write"
                                                      : "print";
  return std::string("Cannot ") + verb + " " + path + ": " + std::strerror(error_number);
}

PadLines ParsePadText(std::string_view text) {
  PadTextParser parser;
  parser.Feed(text);
  parser.Finish();
  return parser.Take();
}

std::string FormatPadText(const PadLines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::optional<PadFileError> ReadPadFile(const std::string& path, PadLines& lines) {
  constexpr auto kRead = PadFileError::Operation::kRead;
  // Non-blocking, so that a FIFO cannot hang the open; it is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Failure(kRead, path, errno);
  struct stat st {};
  const int error = ::fstat(fd, &st) != 0 ? errno
                    : S_ISDIR(st.st_mode) ? EISDIR
                    : S_ISREG(st.st_mode) ? 0
                                          : EINVAL;
  if (error != 0) {
    ::close(fd);
    return Failure(kRead, path, error);
  }
  PadTextParser parser;
  char buffer[kReadChunk];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int read_error = errno;
      ::close(fd);
      return Failure(kRead, path, read_error);
    }
    if (n == 0 || !parser.Feed(std::string_view(buffer, static_cast<std::size_t>(n)))) break;
  }
  ::close(fd);
  parser.Finish();
  lines = parser.Take();
  return std::nullopt;
}

std::optional<PadFileError> WritePadFile(const std::string& path, const PadLines& lines) {
  constexpr auto kWrite = PadFileError::Operation::kWrite;
  const std::optional<std::string> target = ReplacedFile(path);
  if (!target) return Failure(kWrite, path, errno);
  const std::string directory = DirectoryOf(*target);
  std::string temp = directory + "/." + NameOf(*target) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Failure(kWrite, path, errno);

  const auto fail = [&](int error) {
    ::unlink(temp.c_str());
    return Failure(kWrite, path, error);
  };
  struct stat old {};
  const mode_t mode = ::stat(target->c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  if (::fchmod(fd, mode) != 0 || !WriteAll(fd, FormatPadText(lines)) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(error);
  }
  if (::close(fd) != 0) return fail(errno);
  if (::rename(temp.c_str(), target->c_str()) != 0) return fail(errno);
  if (!SyncDirectory(directory)) return Failure(kWrite, path, errno);
  return std::nullopt;
}

}  // namespace tools
