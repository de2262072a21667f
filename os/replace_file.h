// Replacing a whole file safely: every writer that replaces a file the
// referee keeps (note pads, printouts, sorted databases) goes through here.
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
#include <span>
#include <string>

#include "os/file_system.h"

namespace os {

// Replaces (or creates) the file `path` with `contents`; 0 or an I/O code.
std::int16_t ReplaceFile(FileSystem& files, const std::string& path,
                         std::span<const std::uint8_t> contents);

}  // namespace os
