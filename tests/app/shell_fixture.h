// The shell's test bench: a headless terminal and a ShellContext over it;
// a test that needs a fresh current directory takes a TempWorkingDirectory
// (tests/support/temp_directory.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell_context.h"
#include "os/posix_file_system.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/temp_directory.h"

namespace app::testing {

struct ShellFixture : ui::testing::InterfaceFixture {
  explicit ShellFixture(bool colours = true) : InterfaceFixture(colours) {}
  os::PosixFileSystem files;
  ShellContext context{interface, files, random};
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
