// A character sheet test bench: a headless terminal, a form engine, a
// database on the in-memory file layer, the sheet's flags and lists, and a
// snapshot key that copies the screen while a script runs.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "characters/current_character.h"
#include "characters/database.h"
#include "db/engine.h"
#include "forms/form_engine.h"
#include "os/clock.h"
#include "sheet/character_context.h"
#include "testing/manual_clock.h"
#include "testing/memory_file_system.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/key_script.h"
#include "tests/support/program_end.h"
#include "tests/support/screen_text.h"

namespace sheet::testing {

using db::testing::EndsProgram;
using db::testing::ProgramEnded;

// The key that takes a snapshot of the screen; the form then sees key 0,
// which it ignores (and which ends a message as any key does).
inline constexpr ui::Key kSnap = ui::kF9;

using ui::testing::K;
using ui::testing::TextAt;

class SheetTest : public ::testing::Test {
 protected:
  explicit SheetTest(bool colour_screen = true);
  ~SheetTest() override;

  void Type(const std::string& keys) { ui.console.Type(keys); }

  // Opens (creating) the database CAMP on the memory files.
  void OpenDatabase();
  // Stores a character with its four keys; returns its record number.
  std::int32_t AddStored(const std::string& name, const std::string& race = "",
                         const std::string& class_name = "", const std::string& status = "NPC");

  using RecordList = std::vector<std::pair<std::int32_t, characters::CharacterRecord>>;
  using KeyList = std::vector<std::pair<std::string, std::int32_t>>;

  // The live records of the data file, in record order.
  RecordList Records() { return RecordsOf(engine, database); }
  // Index k (0 name, 1 race, 2 class, 3 status) as (key, record) in order.
  KeyList Keys(int k) { return KeysOf(engine, database, k); }

  // What a power loss leaves: the records and the four indexes' keys a fresh
  // engine finds on reopening the files. This run's database is then open
  // again on what was left, as after a restart.
  struct DurableState {
    RecordList records;
    std::array<KeyList, characters::kIndexCount> keys;
  };
  DurableState AfterPowerLoss();
  // True when each index holds exactly the key of every live record.
  void ExpectIndexesInStep();

  std::string Row(int y) { return ui.screen().RowText(y); }
  // Text of `n` cells from (x, y) of snapshot `i`.
  std::string SnapText(std::size_t i, int x, int y, std::size_t n) const;

  ui::testing::InterfaceFixture ui;
  // The cursor as each key was read.
  std::vector<ui::Cursor> cursors;
  forms::FormEngine forms{ui.interface};
  os::MemoryFileSystem files;
  // The time the engine stamps in its error log.
  os::ManualClock log_clock{os::FromLocalTime({1991, 5, 4, 10, 0, 0})};
  db::Engine engine{files};
  characters::Database database;
  characters::CurrentCharacter character;
  SheetFlags flags;
  std::vector<std::string> races;
  std::vector<std::string> classes;
  int banners = 0;
  std::vector<ui::Screen> snapshots;

 private:
  static RecordList RecordsOf(db::Engine& on, characters::Database& in);
  static KeyList KeysOf(db::Engine& on, characters::Database& in, int k);

 public:
  CharacterContext context{ui.interface, ui.random, forms, engine,  database,
                           character,    flags,     races, classes, [this] { ++banners; }};
};

}  // namespace sheet::testing
