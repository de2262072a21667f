/*
 * Compares and respells names using the entry name that Stat reports, leaving the directory part
 * as given.
 */
#include "os/exact_name.h"

namespace os {
namespace {

std::size_t LastComponentStart(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::string NameOnDisk(FileSystem& files, const std::string& name) {
  const StatResult found = files.Stat(name);
  if (found.code != 0) return {};
  return name.substr(0, LastComponentStart(name)) + found.info.name;
}

bool ExistsExactly(FileSystem& files, const std::string& name) {
  const StatResult found = files.Stat(name);
  // Stat may have matched an entry in another case, so the spelling decides: "camp.dat" that finds
  // CAMP.DAT gives false.
  return found.code == 0 && found.info.name == name.substr(LastComponentStart(name));
}

}  // namespace os
