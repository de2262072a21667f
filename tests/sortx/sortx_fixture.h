// A sort and extract test bench: an engine over a fault-injecting layer on
// an in-memory file system, a headless terminal, an exit that throws, and
// helpers that make a database and read back what is on "disk".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "db/engine.h"
#include "os/clock.h"
#include "testing/faulty_file_system.h"
#include "testing/manual_clock.h"
#include "testing/memory_file_system.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/program_end.h"

namespace sortx::testing {

using db::testing::EndsProgram;
using db::testing::ProgramEnded;

struct Character {
  std::string name{};
  std::string race{};
  std::string class_name{};
  std::string status{};
  int level = 0;
  bool operator==(const Character&) const = default;
};

// One fresh set of files, engine and terminal.
class Bench {
 public:
  Bench();

  // Makes the database `data_file` (".DAT" and its four indexes) holding
  // `characters` as records 1 ... n, then frees the records whose numbers
  // are in `deleted` (their keys removed too).
  void MakeDatabase(const std::string& data_file, const std::vector<Character>& characters,
                    const std::vector<std::int32_t>& deleted = {});

  // The records of a data file in record-number order: live ones as
  // characters, each free one as a Character named "(free)".
  std::vector<Character> Records(const std::string& data_file);
  // The data file's header fields.
  std::int32_t FreeCount(const std::string& data_file);
  // An empty string when the four index files are sound and hold exactly
  // the keys of the data file's live records, else what is wrong.
  std::string IndexDisagreement(const std::string& data_file);

  bool Exists(const std::string& name) const { return memory_.Exists(name); }
  std::vector<std::uint8_t> Bytes(const std::string& name) const;

  std::string Shown(int y) const { return ui.console.shown().RowText(y); }
  // True when the last screen shown holds `text` somewhere on row y.
  bool ShownOnRow(int y, const std::string& text) const {
    return Shown(y).find(text) != std::string::npos;
  }

  os::ManualClock log_clock_{os::FromLocalTime({1991, 5, 4, 10, 0, 0})};
  os::MemoryFileSystem memory_;
  os::FaultyFileSystem faulty_{memory_};
  db::Engine engine_{faulty_};
  ui::testing::InterfaceFixture ui;
};

class SortxTest : public ::testing::Test, public Bench {};

characters::CharacterRecord RecordOf(const Character& character);

}  // namespace sortx::testing
