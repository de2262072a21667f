// A database test bench: an engine on the real file layer in a fresh
// temporary directory (made the current one), with fault injection and
// refusable opens, a headless terminal, and an exit that throws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "characters/database.h"
#include "db/engine.h"
#include "opening/index_rebuild.h"
#include "opening/screen_open_decisions.h"
#include "opening/select_database.h"
#include "os/clock.h"
#include "os/posix_file_system.h"
#include "testing/faulty_file_system.h"
#include "testing/manual_clock.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/program_end.h"
#include "tests/support/temp_directory.h"

namespace characters::testing {

// The open path with the full-screen program's windows, as the tests here
// drive it.
using opening::DataFileNameFor;
using opening::OpenDatabase;
using opening::RebuildIndexes;
using opening::RebuildIndexFiles;

using db::testing::EndsProgram;
using db::testing::ProgramEnded;

class DatabaseTest : public ::testing::Test {
 protected:
  DatabaseTest();
  ~DatabaseTest() override;

  // Names in the temporary directory, sorted (the error log left out).
  std::vector<std::string> Files() const;
  std::vector<std::uint8_t> Bytes(const std::string& name) const;
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  // Gives every file of the directory its name in lower case (a database
  // copied from an old disk).
  void RenameFilesToLowerCase() const;
  // The record size in a data or index file's header.
  int HeaderRecSize(const std::string& name) const;
  // A row of the screen as last shown on the console.
  std::string ShownRow(int y) const;
  std::string Row(int y) { return ui.screen().RowText(y); }
  // A text as last shown on the console: its characters from column x of
  // row y, every one in colours fg on bg.
  struct ShownText {
    int x, y;
    std::string text;
    int fg, bg;
  };
  void ExpectShown(const ShownText& expected) const;

  // Stores a character with its four keys, as the program does (the
  // character store's Add and Flush), and returns its record number.
  std::int32_t StoreCharacter(const std::string& name, const std::string& race,
                              const std::string& class_name, const std::string& status);

  // Adds a live record without keys and returns its record number.
  std::int32_t AddCharacter(const std::string& name, const std::string& race,
                            const std::string& class_name, const std::string& status);

  os::testing::TempWorkingDirectory directory_;
  os::PosixFileSystem posix_;
  os::FaultyFileSystem faulty_{posix_};
  // The time the engine stamps in its error log.
  os::ManualClock log_clock{os::FromLocalTime({1991, 5, 4, 10, 0, 0})};
  db::Engine engine_{faulty_};
  ui::testing::InterfaceFixture ui;
  Database database_;
};

}  // namespace characters::testing
