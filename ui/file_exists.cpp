/*
 * Asks stat whether a name resolves, which follows symbolic links.
 */
#include "ui/file_exists.h"

#include <sys/stat.h>

namespace ui {

bool FileExists(const std::string& name) {
  struct stat info;
  return !name.empty() && stat(name.c_str(), &info) == 0;
}

}  // namespace ui
