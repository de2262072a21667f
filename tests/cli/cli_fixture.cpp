/*
 * Builds databases on disk for the tests and reads back what the subcommands made of them.
 * MakeDatabase writes through the engine and closes the database before it returns, so a command
 * or a raw edit that follows meets finished files. Files then gives the plain bytes for
 * before-and-after comparisons, while Records decodes the live records from the data file alone.
 * Contents ends each captured run by draining its temporary streams.
 */
#include "tests/cli/cli_fixture.h"

#include <filesystem>

#include "characters/character_store.h"
#include "cli/command_engine.h"
#include "cli/database_files.h"
#include "db/data_file.h"

namespace cli::testing {

void CliFixture::MakeDatabase(const std::vector<characters::CharacterRecord>& records) const {
  CommandEngine command;
  characters::Database database;
  std::string message;
  OpenForWriting(command.engine(), database, Database(), true, false, message);
  characters::CharacterStore store(command.engine(), database);
  for (const auto& record : records) store.Add(record);
  store.Flush();
  characters::CloseDatabase(command.engine(), database);
}

// The map sorts by name, so two snapshots compare equal whatever order the directory is listed in.
std::map<std::string, std::string> CliFixture::Files() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    files[entry.path().filename().string()] = Read(entry.path().filename().string());
  }
  return files;
}

std::vector<characters::CharacterRecord> CliFixture::Records(const std::string& data_file) const {
  // The data file alone, read only, whatever state its indexes are in.
  CommandEngine command;
  db::DataFile file;
  db::OpenCheckedFile(command.engine(), file, data_file, characters::kCharacterRecordSize,
                      db::Access::kReadOnly);
  std::vector<characters::CharacterRecord> records;
  characters::ForEachLiveRecord(
      command.engine(), file,
      [&](std::int32_t, const characters::CharacterRecord& record) { records.push_back(record); });
  db::CloseFile(command.engine(), file);
  return records;
}

// Rewinds first because the command left the position at the end of its output. Closing also
// deletes the temporary file, so a stream can be read this way only once.
std::string CliFixture::Contents(std::FILE* stream) {
  std::string text;
  std::rewind(stream);
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, got);
  std::fclose(stream);
  return text;
}

// The same name and seed give the same record, so tests can build the expected one again. Seeds
// beyond 255 wrap in the level: 256 gives level 0.
characters::CharacterRecord SampleCharacter(const std::string& name, int seed) {
  characters::CharacterRecord r = characters::NewCharacter();
  r.Name.Assign(name);
  r.PCStatus.Assign(seed % 2 ? "PC" : "NPC");
  r.Race.Assign(seed % 3 ? "Elf" : "Dwarf \x82");  // é in the PC character set
  r.Sex.Assign("F");
  r.Age.Assign(std::to_string(20 + seed % 300));
  r.Class.Assign("Mage, \"the\" Grey");
  r.Level = static_cast<std::uint8_t>(seed % 256);
  r.ArmorClass.Assign("-2");
  r.HitBonus.Assign("+1/+2");
  r.MaxHitPoints = static_cast<std::uint16_t>(65535 - seed);
  r.TotalHitPoints = 12;
  r.Strength.Assign("18/00");
  r.Intelligence = 30;
  r.Renown = static_cast<std::uint8_t>(seed % 31);
  r.Saves[10].Assign("14");
  r.Skills[5].Assign(std::string(70, 'x'));
  r.Languages[1].Assign("Common; \xE1lvish \x01");  // ß and the smiling face
  r.Money = {0, 100000000, seed, 7, 1};
  r.StartingXP = characters::Real48::From(-1000000);
  // Seed 3 gives 0.30000000000000004 as a double; the export test expects it back as 0.3.
  r.CombatXP = characters::Real48::From(0.1 * seed);
  r.TreasureXP = characters::Real48::From(1234.5678);
  r.OtherXP = characters::Real48::From(1.0e9);
  r.XPBonus = 10;
  r.Gear[17].Assign("Rope, 50'");
  r.GearWeight[17] = 9999;
  r.Weapons[0].Assign("Sword");
  r.WeaponDamage[0].Assign("1d8+1");
  r.MagicItems[5].Assign("Ring");
  r.Psionics[6].Assign("Mind bar");
  return r;
}

}  // namespace cli::testing
