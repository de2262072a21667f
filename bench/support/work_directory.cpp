/*
 * Makes a uniquely named directory, moves the process into it, and on destruction moves back out
 * before deleting the tree.
 */
#include "bench/support/work_directory.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace bench {

WorkDirectory::WorkDirectory(const std::string& prefix)
    : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the name it chose over the X's in place, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary directory");
  }
  path_ = pattern;
  std::filesystem::current_path(path_);
}

WorkDirectory::~WorkDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bench
