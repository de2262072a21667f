// The shell's test bench: a headless terminal, a ShellContext over it, and a
// fresh current directory that is removed (and left) afterwards.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell_context.h"
#include "os/posix_file_system.h"
#include "tests/support/terminal_fixture.h"

namespace app::testing {

// Changes into a new empty directory for the test's lifetime.
class ScratchDirectory {
 public:
  ScratchDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sagekeep-app-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    std::filesystem::current_path(path_);
  }
  ~ScratchDirectory() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `bytes` to the file `name` in this directory.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

struct ShellFixture : ui::testing::TerminalFixture {
  explicit ShellFixture(bool colours = true) : TerminalFixture(colours) {}
  os::PosixFileSystem files;
  ShellContext context{term, files};
  // Row y as it was last shown, as text.
  std::string Shown(int y) const { return console.shown().RowText(y); }
  std::string Row(int y) { return screen().RowText(y); }
};

// The calls the shell made of features and the database, in order.
struct CallLog {
  std::vector<std::string> calls;
  std::function<void()> Record(const std::string& name) {
    return [this, name] { calls.push_back(name); };
  }
};

}  // namespace app::testing
