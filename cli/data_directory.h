// Where the subcommands find databases: the data directory of SKP.CFG, as
// the full-screen program does (its first line, cut after 80 characters;
// an empty line or no file: the current directory).
#pragma once

#include <string>

#include "os/file_system.h"

namespace cli {

inline constexpr char kConfigurationFile[] = "SKP.CFG";
inline constexpr std::size_t kMaxDataDirectory = 80;

// The data directory SKP.CFG in the current directory names; empty for the
// current directory. False, with `error` set, when SKP.CFG exists but
// cannot be read or holds a NUL.
bool ConfiguredDataDirectory(os::FileSystem& files, std::string& directory, std::string& error);

}  // namespace cli
