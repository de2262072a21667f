// Entering SKP.CFG's data directory at start-up (the file as
// cli/data_directory.h reads it). The name is used exactly as written
// (blanks are not trimmed); one that does not exist as written is looked for
// without regard to case. An empty first line keeps the start-up directory.
#pragma once

#include <string>

#include "cli/data_directory.h"
#include "os/file_system.h"

namespace ui {
class Interface;
}

namespace app {

// The file's name and the longest data directory, as the subcommands read
// them too.
using cli::kConfigurationFile;
using cli::kMaxDataDirectory;

enum class ConfigurationResult {
  kApplied,  // the data directory is now current (or the start-up one stays)
  kHalt,     // the program must stop (exit code 0); the screen says why
};

// Reads SKP.CFG from the current directory and enters its directory.
// Unreadable: a window says so and waits for a key, then kHalt. A path that
// cannot be entered: the invalid-path screen (the path upper-cased) and kHalt
// at once, the screen left for the caller to keep visible. A read error
// after the open is a runtime error (the error trap ends the program).
ConfigurationResult ReadConfiguration(ui::Interface& interface, os::FileSystem& files);

}  // namespace app
