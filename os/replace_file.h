// Replacing a whole file safely: every writer that replaces a file the
// referee keeps (note pads, printouts, sorted databases, exports) goes
// through here.
//
// The contents go to a new file beside the target (os::FileSystem::
// CreateReplacement), which is written, synced and closed, then renamed over
// the target, and the directory synced. A crash or a full disk leaves either
// the old file or the new one, never a mix; on an error the old file is
// unchanged and the new file is removed. A symbolic link stays a link: its
// target is replaced. A replaced file keeps its permissions.
//
// A file that may not be written (its mode has no write permission, or the
// system refuses to open it for writing) is not replaced: code 5. So is a
// directory or other entry that is not a regular file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "os/file_system.h"

namespace os {

// Replaces (or creates) the file `path` with `contents`; 0 or an I/O code.
std::int16_t ReplaceFile(FileSystem& files, const std::string& path,
                         std::span<const std::uint8_t> contents);

// The same replacement for contents written piece by piece: Begin, any
// number of Append, then Commit. Dropped before Commit (or after a failed
// step) the new file is removed and the target left as it was.
class FileReplacement {
 public:
  explicit FileReplacement(FileSystem& files) : files_(files) {}
  ~FileReplacement() { Discard(); }
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Makes the new file for `path`; 0 or an I/O code (5 for a target that
  // may not be replaced).
  std::int16_t Begin(const std::string& path);
  // Writes `contents` behind what was written before; 0 or an I/O code.
  std::int16_t Append(std::span<const std::uint8_t> contents);
  // Syncs, closes and renames the new file over the target, then syncs the
  // directory; 0 or an I/O code.
  std::int16_t Commit();
  // The new file's name while one exists (empty otherwise), for a signal
  // handler that must remove it.
  const std::string& temporary() const { return temporary_; }

 private:
  void Discard();

  FileSystem& files_;
  std::unique_ptr<File> file_;
  std::string temporary_;
  std::string target_;
  std::int64_t written_ = 0;
};

}  // namespace os
