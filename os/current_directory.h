// The process's current directory, where relative names are looked up: the
// program enters the data directory at start-up and goes back at the end.
#pragma once

#include <string>

namespace os {

// Its absolute name; empty when it cannot be read.
std::string CurrentDirectory();

// Makes `path` (used as given) the current directory: 0, or the errno of
// the failure.
int EnterDirectory(const std::string& path);

}  // namespace os
