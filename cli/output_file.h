// An output file that replaces its target whole or not at all: the text goes
// to a temporary file beside it, which is synced and renamed over the target
// (and the directory synced) only by Commit. Dropped without Commit, the
// temporary file is removed and the target is left as it was.
#pragma once

#include <cstdio>
#include <string>

namespace cli {

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False, with `error` set, when the temporary file cannot be created.
  bool Open(const std::string& target, std::string& error);
  std::FILE* stream() { return stream_; }
  // Writes everything out and renames it into place; false, with `error`
  // set, when a write, the sync or the rename failed (the target is then
  // unchanged).
  bool Commit(std::string& error);

 private:
  void Discard();

  std::string target_;
  std::string temporary_;
  std::FILE* stream_ = nullptr;
};

}  // namespace cli
