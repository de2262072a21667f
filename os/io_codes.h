// The I/O result codes of file operations: 0 means success. They keep the
// numbers of the program's earlier releases, which the database error log and
// the runtime error report show.
#pragma once

#include <cstdint>
#include <string>

namespace os {

inline constexpr std::int16_t kFileNotFound = 2;
// A directory on the way to the file does not exist.
inline constexpr std::int16_t kPathNotFound = 3;
inline constexpr std::int16_t kTooManyOpenFiles = 4;
inline constexpr std::int16_t kAccessDenied = 5;
inline constexpr std::int16_t kInvalidHandle = 6;
inline constexpr std::int16_t kNotEnoughMemory = 8;
inline constexpr std::int16_t kCannotRenameAcrossDrives = 17;
// Another program holds the file's lock.
inline constexpr std::int16_t kLockHeld = 33;
inline constexpr std::int16_t kDiskReadError = 100;
inline constexpr std::int16_t kDiskWriteError = 101;

// What a code means, for a message ("file not found", "write error (is the
// disk full?)", …).
std::string IoCodeText(std::int16_t code);

// True for the codes that say nothing is there under the name.
constexpr bool IsNotFound(std::int16_t code) {
  return code == kFileNotFound || code == kPathNotFound;
}

}  // namespace os
