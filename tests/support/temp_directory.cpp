/*
 * Makes a uniquely named directory, serves small whole-file reads and writes inside it, and
 * deletes it at the end. The working-directory variant builds on that and must leave the directory
 * before the base class removes it.
 */
#include "tests/support/temp_directory.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace os::testing {

namespace fs = std::filesystem;

TempDirectory::TempDirectory() {
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string; afterwards
  // it holds the real path.
  std::string pattern = (fs::temp_directory_path() / "sagekeep-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw fs::filesystem_error("cannot make a temporary directory", pattern,
                               std::error_code(errno, std::generic_category()));
  }
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  // Entries cannot be removed from a directory without write permission, so this comes before
  // remove_all. The error_code overloads keep a failure from throwing out of the destructor.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string TempDirectory::File(const std::string& name) const { return (path_ / name).string(); }

void TempDirectory::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string TempDirectory::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TempDirectory::Listing() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

TempWorkingDirectory::TempWorkingDirectory() : previous_(fs::current_path()) {
  fs::current_path(path());
}

// Runs before ~TempDirectory, so the process has moved back by the time the directory is deleted.
TempWorkingDirectory::~TempWorkingDirectory() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
}

}  // namespace os::testing
