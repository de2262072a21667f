/*
 * Reads and changes the working directory, reporting a failure through the return value rather
 * than an exception.
 */
#include "os/current_directory.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace os {

std::string CurrentDirectory() {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  return error ? std::string() : here.string();
}

int EnterDirectory(const std::string& path) { return ::chdir(path.c_str()) == 0 ? 0 : errno; }

}  // namespace os
