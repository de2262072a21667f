// The command line's files, opened through os::FileSystem, with the reason
// of a failure as a message says it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "os/file_system.h"

namespace cli {

// The regular file `name`, read-only; nullptr with `error` set.
std::unique_ptr<os::File> OpenToRead(os::FileSystem& files, const std::string& name,
                                     std::string& error);

// The whole regular file `name`; false with `error` set.
bool ReadWholeFile(os::FileSystem& files, const std::string& name, std::vector<std::uint8_t>& bytes,
                   std::string& error);

// "-" names standard input (for reading) or standard output (for writing).
inline constexpr char kStandardStream[] = "-";
inline constexpr char kStandardInput[] = "/dev/stdin";

}  // namespace cli
