/*
 * Builds test databases through the program's own open path and store, then inspects the result
 * from the raw file bytes in memory, without going through the engine. Records decodes the data
 * file, and IndexDisagreement derives from it the keys that each index ought to hold. What these
 * readers see is therefore what reached the file system, not what an engine may still hold.
 */
#include "tests/sortx/sortx_fixture.h"

#include <algorithm>
#include <span>

#include "characters/character_store.h"
#include "characters/database.h"
#include "db/index_checker.h"
#include "opening/screen_open_decisions.h"

namespace sortx::testing {

// Fields that Character lacks keep the values NewCharacter gives them. The level is narrowed to
// one byte, so 200 fits but 256 would become 0.
characters::CharacterRecord RecordOf(const Character& character) {
  characters::CharacterRecord record = characters::NewCharacter();
  record.Name.Assign(character.name);
  record.Race.Assign(character.race);
  record.Class.Assign(character.class_name);
  record.PCStatus.Assign(character.status);
  record.Level = static_cast<std::uint8_t>(character.level);
  return record;
}

// The hooks are set before the engine starts. It holds the address of log_clock_, a member
// declared ahead of engine_ and so destroyed after it.
Bench::Bench() {
  engine_.ExitProgram = db::testing::ThrowProgramEnded;
  engine_.Clock = &log_clock_;
  engine_.AvailableMemory = [] { return std::uint64_t{1} << 30; };
  db::StartEngine(engine_);
}

// Deletion comes after all the adding, so the freed places stay free: five characters with {2}
// leave records 1, 3, 4 and 5 live.
void Bench::MakeDatabase(const std::string& data_file, const std::vector<Character>& characters,
                         const std::vector<std::int32_t>& deleted) {
  characters::Database database;
  ASSERT_TRUE(opening::OpenDatabase(ui.interface, engine_, database, data_file));
  characters::CharacterStore store(engine_, database);
  for (const Character& character : characters) store.Add(RecordOf(character));
  // The record is read first because Delete is also given the keys to remove.
  for (const std::int32_t rec_no : deleted) store.Delete(rec_no, KeysOf(store.Read(rec_no)));
  store.Flush();
  characters::CloseDatabase(engine_, database);
}

// A missing file and an empty one both give an empty vector; Exists tells them apart.
std::vector<std::uint8_t> Bench::Bytes(const std::string& name) const {
  return memory_.Contents(name).value_or(std::vector<std::uint8_t>{});
}

std::vector<Character> Bench::Records(const std::string& data_file) {
  const std::vector<std::uint8_t> bytes = Bytes(data_file);
  std::vector<Character> records;
  // Starts one record in, past the header, so record n lies at n times the record size. A partial
  // record at the end is not read.
  for (std::size_t at = characters::kCharacterRecordSize;
       at + characters::kCharacterRecordSize <= bytes.size();
       at += characters::kCharacterRecordSize) {
    const std::span<const std::uint8_t, characters::kCharacterRecordSize> stored(
        bytes.data() + at, characters::kCharacterRecordSize);
    // Free records keep their place in the result, so that element i is still record i + 1.
    if (!characters::IsLiveRecord(stored)) {
      records.push_back({"(free)", "", "", "", 0});
      continue;
    }
    const characters::CharacterRecord record = characters::DecodeRecord(stored);
    records.push_back({record.Name.Value(), record.Race.Value(), record.Class.Value(),
                       record.PCStatus.Value(), record.Level});
  }
  return records;
}

std::int32_t Bench::FreeCount(const std::string& data_file) {
  const std::vector<std::uint8_t> bytes = Bytes(data_file);
  // -1 marks a file too short to hold the field, which no valid count can be mistaken for.
  if (bytes.size() < 8) return -1;
  // The count is stored low byte first: 5, 1, 0, 0 reads as 5 + 256 = 261.
  return static_cast<std::int32_t>(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | bytes[7] << 24);
}

std::string Bench::IndexDisagreement(const std::string& data_file) {
  const std::vector<Character> records = Records(data_file);
  const auto names = characters::IndexFileNamesFor(data_file);
  // The same k picks the file name, the definition and the key, so these three must stay in one
  // order.
  for (int k = 0; k < characters::kIndexCount; ++k) {
    const auto& definition = characters::kIndexDefinitions[k];
    if (!Exists(names[k])) return names[k] + " is missing";
    const db::IndexCheck check =
        db::CheckIndexFile(Bytes(names[k]), definition.key_length, definition.allow_duplicates);
    if (!check.error.empty()) return names[k] + ": " + check.error;
    std::vector<db::IndexEntry> expected;
    for (std::size_t i = 0; i < records.size(); ++i) {
      // Free records are known by this name alone, so no test character may be called "(free)".
      if (records[i].name == "(free)") continue;
      const auto keys = characters::KeysOf(RecordOf(records[i]));
      expected.emplace_back(keys[k], static_cast<std::int32_t>(i + 1));
    }
    // Both lists are sorted so that the order among equal keys does not matter, while a missing,
    // extra or misdirected entry still does.
    std::sort(expected.begin(), expected.end());
    std::vector<db::IndexEntry> found = check.entries;
    std::sort(found.begin(), found.end());
    if (found != expected) return names[k] + " does not hold the data file's keys";
  }
  return {};
}

}  // namespace sortx::testing
