// Opening a file for reading only, for the commands that must never change
// a byte of what they read (check, export) and for import's input file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "os/file_system.h"

namespace cli {

// Opens the regular file `name` (resolved case-insensitively where its exact
// name does not exist) read-only; writes through the result fail. Without
// waiting on a FIFO or a device. On failure: nullptr and `error` says why
// ("File not found", "is not a regular file", …).
std::unique_ptr<os::File> OpenReadOnly(const std::string& name, std::string& error);

// The whole file `name`, read-only; nothing and `error` set when it cannot
// be read.
bool ReadWholeFile(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace cli
