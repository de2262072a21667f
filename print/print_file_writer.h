// Writing a print file so that an existing one is replaced safely.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "db/file_system.h"

namespace print {

// A print file that could not be written. The program treats it as a
// runtime I/O error: `code` is the I/O result code (db/error_codes.h) that
// the runtime error trap reports.
struct PrintFileFailure {
  std::string path;
  std::int16_t code = 0;
  // "Cannot write BOB.PRN: Access denied".
  std::string Describe() const;
  bool operator==(const PrintFileFailure&) const = default;
};

// Makes `path` hold exactly `text`, creating it or replacing the file there.
// An existing entry must be a regular file the program may write: a
// directory or a read-only file is refused (access denied) and left alone.
// The text goes to a temporary file beside it (".NAME.PRN.$$$"), which is
// synced and renamed over `path`, and the directory is synced: a crash or a
// full disk leaves the old file or the new one, never a part of either. On a
// failure the temporary file is removed.
std::optional<PrintFileFailure> ReplacePrintFile(db::FileSystem& files, const std::string& path,
                                                 std::string_view text);

}  // namespace print
