// Fresh directories on the real file system for tests that need one: made
// under the system's temporary directory, removed with everything in them
// when the test ends.
#pragma once

#include <filesystem>
#include <string>

namespace os::testing {

// A new empty directory, sagekeep-test- and six random characters. Throws
// std::filesystem::filesystem_error when it cannot be made. Removed with
// everything in it on destruction; the owner's rights on it are given back
// first, so a test may leave it read-only.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` in the directory.
  std::string File(const std::string& name) const;
  // Replaces the file `name` with `bytes`.
  void Write(const std::string& name, const std::string& bytes) const;
  // The bytes of the file `name`; empty when it cannot be read.
  std::string Read(const std::string& name) const;
  // The names in the directory, sorted, blank-separated.
  std::string Listing() const;

 private:
  std::filesystem::path path_;
};

// A TempDirectory that is the current directory for its lifetime; the
// previous current directory comes back on destruction.
class TempWorkingDirectory : public TempDirectory {
 public:
  TempWorkingDirectory();
  ~TempWorkingDirectory();

 private:
  std::filesystem::path previous_;
};

}  // namespace os::testing
