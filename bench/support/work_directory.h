// A fresh temporary directory that is the current directory while it lives
// and is removed with everything in it afterwards: where a benchmark keeps
// its files.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

class WorkDirectory {
 public:
  // `prefix` starts the directory's name (in the system's temporary
  // directory). Throws std::runtime_error when it cannot be made.
  explicit WorkDirectory(const std::string& prefix);
  ~WorkDirectory();
  WorkDirectory(const WorkDirectory&) = delete;
  WorkDirectory& operator=(const WorkDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace bench
