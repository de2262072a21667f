// Reads the program's plain text files (SKP.CFG, RACES.LST, CLASSES.LST)
// line by line. A line ends at CR LF, LF or a lone CR; the file ends at its
// physical end or at the first Ctrl-Z. Every other byte, tabs included, is
// part of the line.
#pragma once

#include <cstddef>
#include <string>

namespace app {

class TextLineReader {
 public:
  // Opens `path` for reading; is_open() tells whether that worked (only a
  // regular file can be opened: not a directory, a FIFO or a device).
  explicit TextLineReader(const std::string& path);
  ~TextLineReader();
  TextLineReader(const TextLineReader&) = delete;
  TextLineReader& operator=(const TextLineReader&) = delete;

  bool is_open() const { return fd_ >= 0; }

  enum class Result { kLine, kEnd, kError };
  // Reads the next line, keeping at most `keep` of its bytes in `line` and
  // skipping the rest. kEnd when no line is left (a file ending in a line
  // end has no empty line after it); kError on a read error.
  Result ReadLine(std::size_t keep, std::string& line);

 private:
  // The next byte, or -1 at the end of the file, -2 on a read error.
  int NextByte();
  void PutBack() { --pos_; }

  int fd_ = -1;
  bool ended_ = false;
  char buffer_[4096];
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
};

}  // namespace app
