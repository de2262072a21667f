/*
 * Opens, fills and inspects a character database on in-memory files for tests driven by typed
 * keys. The constructor wires the engine and the forms to the test's exit, clock and memory hooks
 * before any database is opened; OpenDatabase must then run before AddStored, Records or
 * AfterPowerLoss. Checks read the database back through the same engine, or through a fresh one
 * after a simulated power loss, and both routes share RecordsOf and KeysOf.
 */
#include "tests/sheet/sheet_fixture.h"

#include <algorithm>

#include "characters/change_marker.h"
#include "characters/character_keys.h"
#include "db/data_file.h"
#include "db/index_file.h"
#include "opening/screen_open_decisions.h"

namespace sheet::testing {

SheetTest::SheetTest(bool colour_screen) : ui(colour_screen) {
  // Ending the program throws here instead, so a test can catch it and the test process goes on.
  engine.ExitProgram = db::testing::ThrowProgramEnded;
  engine.Clock = &log_clock;
  engine.AvailableMemory = [] { return std::uint64_t{1} << 30; };
  db::StartEngine(engine);
  forms.Set_Exit_Program(db::testing::ThrowProgramEnded);
  forms.Set_Memory_Probe([] { return std::size_t{1} << 30; });
  ui.interface.SetKeyHook([this](ui::Key& key) {
    // The cursor is noted for the snapshot key as well, so cursors has an entry for each key read,
    // not just those the form acts on.
    cursors.push_back(ui.screen().cursor());
    if (key != kSnap) return;
    snapshots.push_back(ui.screen());
    key = 0;
  });
}

SheetTest::~SheetTest() {
  if (!engine.InFatal) characters::CloseDatabase(engine, database);
}

void SheetTest::OpenDatabase() {
  ASSERT_TRUE(opening::OpenDatabase(ui.interface, engine, database, "CAMP.DAT"));
}

std::int32_t SheetTest::AddStored(const std::string& name, const std::string& race,
                                  const std::string& class_name, const std::string& status) {
  characters::CharacterRecord record = characters::NewCharacter();
  record.Name.Assign(name);
  record.Race.Assign(race);
  record.Class.Assign(class_name);
  record.PCStatus.Assign(status);
  std::int32_t number = 0;
  db::AddRec(engine, database.CharacterFile, number, characters::EncodeRecord(record));
  // The order must match the index numbers, 0 name to 3 status, because the loop pairs keys[k]
  // with Index(k).
  std::string keys[] = {characters::NameKey(record), characters::RaceKey(record),
                        characters::ClassKey(record), characters::StatusKey(record)};
  for (int k = 0; k < characters::kIndexCount; ++k) {
    db::AddKey(engine, database.Index(k), number, keys[k]);
    EXPECT_TRUE(engine.OK);
  }
  return number;
}

SheetTest::RecordList SheetTest::RecordsOf(db::Engine& on, characters::Database& in) {
  RecordList records;
  // The bound is exclusive: a TotalRecs of 3 visits records 1 and 2, and 1 gives an empty list.
  for (std::int32_t n = 1; n < db::TotalRecs(in.CharacterFile); ++n) {
    characters::RecordBytes bytes{};
    db::GetRec(on, in.CharacterFile, n, bytes);
    if (characters::IsLiveRecord(bytes)) records.emplace_back(n, characters::DecodeRecord(bytes));
  }
  return records;
}

SheetTest::KeyList SheetTest::KeysOf(db::Engine& on, characters::Database& in, int k) {
  KeyList keys;
  db::IndexFile& index = in.Index(k);
  // Without the reset the walk would go on from wherever an earlier one stopped. It ends at the
  // first failed NextKey, so on.OK is false on return.
  db::ResetKeyPosition(index);
  for (;;) {
    std::string key;
    std::int32_t number = 0;
    db::NextKey(on, index, number, key);
    if (!on.OK) break;
    keys.emplace_back(key, number);
  }
  return keys;
}

SheetTest::DurableState SheetTest::AfterPowerLoss() {
  files.SimulatePowerLoss();
  // This run ends with the power: its cached pages and headers go unwritten.
  database.CharacterFile.Trusted = false;
  for (int k = 0; k < characters::kIndexCount; ++k) database.Index(k).File.Trusted = false;
  characters::CloseDatabase(engine, database);
  db::Engine fresh(files);
  fresh.ExitProgram = engine.ExitProgram;
  fresh.AvailableMemory = engine.AvailableMemory;
  db::StartEngine(fresh);
  characters::Database reopened;
  DurableState state;
  // The settled change marker is not waited for: lost, the open says so.
  if (characters::ChangeMarkerFound(files, "CAMP.DAT")) ui.console.Type("x");
  EXPECT_TRUE(opening::OpenDatabase(ui.interface, fresh, reopened, "CAMP.DAT"));
  EXPECT_TRUE(ui.console.ScriptDone());
  // A failed reopen returns empty lists and leaves the fixture's own database closed.
  if (!reopened.DatabaseOpen) return state;
  state.records = RecordsOf(fresh, reopened);
  for (int k = 0; k < characters::kIndexCount; ++k) {
    state.keys[static_cast<std::size_t>(k)] = KeysOf(fresh, reopened, k);
  }
  characters::CloseDatabase(fresh, reopened);
  OpenDatabase();
  return state;
}

void SheetTest::ExpectIndexesInStep() {
  std::vector<std::vector<std::pair<std::string, std::int32_t>>> expected(characters::kIndexCount);
  for (const auto& [number, record] : Records()) {
    expected[0].emplace_back(characters::NameKey(record), number);
    expected[1].emplace_back(characters::RaceKey(record), number);
    expected[2].emplace_back(characters::ClassKey(record), number);
    expected[3].emplace_back(characters::StatusKey(record), number);
  }
  for (int k = 0; k < characters::kIndexCount; ++k) {
    auto& want = expected[static_cast<std::size_t>(k)];
    // Pairs sort by key and then by record number, so equal keys in records 3 and 1 are expected
    // as 1, then 3.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(Keys(k), want) << "index " << k;
  }
}

std::string SheetTest::SnapText(std::size_t i, int x, int y, std::size_t n) const {
  if (i >= snapshots.size()) return "<no snapshot " + std::to_string(i) + ">";
  return TextAt(snapshots[i], x, y, n);
}

}  // namespace sheet::testing
