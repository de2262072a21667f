// Reads the program's plain text files (SKP.CFG, RACES.LST, CLASSES.LST)
// line by line. A line ends at CR LF, LF or a lone CR; the file ends at its
// physical end, at the first Ctrl-Z or after its first `limit` bytes, so that
// a huge or endless file is read no further than it can matter. Every other
// byte, tabs included, is part of the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "os/file_system.h"

namespace os {

class TextLineReader {
 public:
  // Opens `path` for reading; is_open() tells whether that worked (only a
  // regular file can be opened: not a directory, a FIFO or a device).
  TextLineReader(FileSystem& files, const std::string& path, std::int64_t limit);

  bool is_open() const { return file_ != nullptr; }
  // The I/O code of the open: 0 when it worked.
  std::int16_t open_code() const { return open_code_; }

  enum class Result { kLine, kEnd, kError };
  // Reads the next line, keeping at most `keep` of its bytes in `line` and
  // skipping the rest. kEnd when no line is left (a file ending in a line
  // end has no empty line after it); kError on a read error.
  Result ReadLine(std::size_t keep, std::string& line);

 private:
  // The next byte, or -1 at the end of the file, -2 on a read error.
  int NextByte();
  void PutBack() { --pos_; }

  std::unique_ptr<File> file_;
  std::int16_t open_code_;
  std::int64_t limit_;
  std::int64_t offset_ = 0;  // of the byte after the buffer's
  bool ended_ = false;
  std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(std::size_t{64} << 10);
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
};

}  // namespace os
