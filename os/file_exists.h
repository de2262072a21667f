// Whether a name is in use: the question every "does it exist?" of the
// program asks, before it reads a file that may be missing or makes one that
// must not replace another.
#pragma once

#include <string>

#include "os/file_system.h"
#include "os/io_codes.h"

namespace os {

// True when `name` (found without regard to case, as every call of the file
// layer finds it) names anything at all: a file, a directory, or an entry
// that cannot be looked at. Only "not found" is false, so that nothing is
// ever created over a name that is taken.
inline bool FileExists(FileSystem& files, const std::string& name) {
  return !IsNotFound(files.Stat(name).code);
}

}  // namespace os
