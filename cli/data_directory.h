// SKP.CFG: the data directory, read once the same way for the full-screen
// program and the subcommands. Only the first line counts, cut after its
// 80th character and used exactly as written; the file ends at its first
// Ctrl-Z, and nothing past its first line's 80th byte is read. No file, or
// an empty first line: the current directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "os/file_system.h"

namespace cli {

inline constexpr char kConfigurationFile[] = "SKP.CFG";
inline constexpr std::size_t kMaxDataDirectory = 80;

// What reading SKP.CFG in the current directory found.
struct ConfiguredDirectory {
  enum class Status {
    kNoFile,      // there is no SKP.CFG
    kCannotOpen,  // it is there but cannot be opened as a regular file
    kReadError,   // it was opened, and a read failed
    kRead,        // `directory` holds its first line (may hold a NUL)
  };
  Status status = Status::kNoFile;
  std::string directory;
  std::int16_t code = 0;  // the I/O code of kCannotOpen and kReadError
};

ConfiguredDirectory ReadConfiguredDirectory(os::FileSystem& files);

// The data directory for the subcommands; empty for the current directory.
// False, with `error` set, when SKP.CFG exists but cannot be read or its
// first line holds a NUL.
bool ConfiguredDataDirectory(os::FileSystem& files, std::string& directory, std::string& error);

}  // namespace cli
