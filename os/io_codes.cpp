/*
 * Turns result codes into short texts for messages.
 */
#include "os/io_codes.h"

namespace os {

std::string IoCodeText(std::int16_t code) {
  switch (code) {
    case os::kFileNotFound:
      return "file not found";
    case os::kPathNotFound:
      return "path not found";
    case os::kAccessDenied:
      return "access denied (or not a regular file)";
    case os::kTooManyOpenFiles:
      return "too many open files";
    case os::kDiskReadError:
      return "read error";
    case os::kDiskWriteError:
      return "write error (is the disk full?)";
    default:
      // Codes without a text of their own keep their number, so kLockHeld gives "I/O error 33".
      return "I/O error " + std::to_string(code);
  }
}

}  // namespace os
