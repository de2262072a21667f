// Reading an open file from start to end one byte at a time, through a
// buffer filled by large reads: the way a parser takes a file of any size
// in bounded memory.
#pragma once

#include <cstdint>
#include <vector>

#include "os/file_system.h"

namespace os {

class ByteReader {
 public:
  static constexpr std::size_t kDefaultBuffer = std::size_t{1} << 20;

  explicit ByteReader(File& file, std::size_t buffer_size = kDefaultBuffer);

  // The next byte, or -1 at the end of the file or after a read error
  // (code() then tells which).
  int Get() {
    if (at_ == filled_ && !Fill()) return -1;
    return buffer_[at_++];
  }
  // The byte Get would return next, without taking it.
  int Peek() {
    if (at_ == filled_ && !Fill()) return -1;
    return buffer_[at_];
  }
  // 0, or the I/O code of the read that failed.
  std::int16_t code() const { return code_; }
  // The bytes taken so far.
  std::int64_t taken() const { return offset_ - static_cast<std::int64_t>(filled_ - at_); }

 private:
  bool Fill();

  File& file_;
  std::vector<std::uint8_t> buffer_;
  std::size_t at_ = 0, filled_ = 0;
  std::int64_t offset_ = 0;
  std::int16_t code_ = 0;
  bool ended_ = false;
};

}  // namespace os
