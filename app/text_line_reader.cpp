/*
 * Turns a file into lines by taking single bytes from a 4096-byte buffer that read() refills once
 * it is used up. ReadLine drives NextByte, which reports the end of the file and a read error as
 * negative numbers, below the 0 to 255 of real bytes. Both work on one buffer position and one end
 * flag, so an object yields its lines once, in file order.
 */
#include "app/text_line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace app {
namespace {

constexpr int kEndOfFile = -1;
constexpr int kReadError = -2;
constexpr char kCtrlZ = 0x1A;

}  // namespace

// Opened without blocking, so that a FIFO cannot hang the start; only a
// regular file is read (a FIFO or a device such as /dev/zero could stall
// or never end).
TextLineReader::TextLineReader(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
  struct stat info {};
  if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd_);
    fd_ = -1;
  }
}

TextLineReader::~TextLineReader() {
  if (fd_ >= 0) ::close(fd_);
}

int TextLineReader::NextByte() {
  if (ended_) return kEndOfFile;
  if (pos_ == size_) {
    ssize_t got;
    do {
      got = ::read(fd_, buffer_, sizeof buffer_);
    } while (got < 0 && errno == EINTR);
    if (got < 0) return kReadError;
    if (got == 0) {
      ended_ = true;
      return kEndOfFile;
    }
    pos_ = 0;
    size_ = static_cast<std::size_t>(got);
  }
  const char c = buffer_[pos_++];
  if (c == kCtrlZ) {
    // Remembered, so that later calls do not go on to the bytes after the Ctrl-Z.
    ended_ = true;
    return kEndOfFile;
  }
  return static_cast<unsigned char>(c);
}

TextLineReader::Result TextLineReader::ReadLine(std::size_t keep, std::string& line) {
  line.clear();
  if (fd_ < 0) return Result::kError;
  int c = NextByte();
  if (c == kReadError) return Result::kError;
  if (c == kEndOfFile) return Result::kEnd;
  for (; c >= 0; c = NextByte()) {
    if (c == '\n') return Result::kLine;
    if (c == '\r') {
      const int next = NextByte();
      if (next == kReadError) return Result::kError;
      // After a lone CR this byte already belongs to the next line. NextByte has just stepped past
      // it, so pos_ is at least 1 here, even when the byte came from a fresh buffer.
      if (next >= 0 && next != '\n') PutBack();
      return Result::kLine;
    }
    if (line.size() < keep) line += static_cast<char>(c);
  }
  return c == kReadError ? Result::kError : Result::kLine;
}

}  // namespace app
