#include "characters/rebuild_indexes.h"

#include <string>
#include <vector>

#include "characters/change_marker.h"
#include "characters/character_record.h"
#include "characters/character_store.h"
#include "characters/select_database.h"
#include "db/fatal_error.h"

namespace characters {
namespace {

struct KeyedRecord {
  std::int32_t rec_no;
  CharacterKeys keys;
};

void ShowWorkingWindow(ui::Terminal& terminal) {
  terminal.OpenWindow(10, 8, 70, 11, ui::kWhite, ui::kMagenta, 6);
  terminal.screen().PutCentred(9, ui::kLightCyan, ui::kMagenta, "Summoning indexes!");
  terminal.screen().PutCentred(10, ui::kWhite, ui::kMagenta, "[ Please wait ]");
  terminal.Refresh();
}

std::string NewIndexName(const Database& database, int k) {
  return database.IndexFileNames[k] + ".NEW";
}

// Collects the four keys of every live record, in record-number order.
std::vector<KeyedRecord> CollectKeys(db::Engine& engine, Database& database) {
  std::vector<KeyedRecord> collected;
  CharacterStore(engine, database)
      .ForEachLive([&collected](std::int32_t rec_no, const CharacterRecord& record) {
        collected.push_back({rec_no, KeysOf(record)});
      });
  return collected;
}

// Builds index k from the collected keys into `name`, complete and durable.
void BuildIndexFile(db::Engine& engine, const std::string& name, int k,
                    const std::vector<KeyedRecord>& collected) {
  const IndexDefinition& definition = kIndexDefinitions[k];
  db::IndexFile index;
  db::MakeIndex(engine, index, name, definition.key_length, definition.allow_duplicates);
  for (const KeyedRecord& keyed : collected) {
    std::string key = keyed.keys[k];
    db::AddKey(engine, index, keyed.rec_no, key);
  }
  db::FlushIndex(engine, index);
  db::CloseIndex(engine, index);
}

void CheckRenamed(db::Engine& engine, std::int16_t code, const std::string& name) {
  if (code == 0) return;
  engine.DbErrorCode = code;
  db::FatalError(engine, 0, name);
}

// Puts the new index files in the place of the old ones and opens them.
void ReplaceIndexFiles(db::Engine& engine, Database& database) {
  MarkChangeBegun(engine, database);
  for (int k = 0; k < kIndexCount; ++k) db::CloseIndex(engine, database.Index(k));
  for (int k = 0; k < kIndexCount; ++k) {
    CheckRenamed(engine, engine.files.Rename(NewIndexName(database, k), database.IndexFileNames[k]),
                 database.IndexFileNames[k]);
  }
  CheckRenamed(engine, engine.files.SyncDirectoryOf(database.IndexFileNames[0]),
               database.IndexFileNames[0]);
  for (int k = 0; k < kIndexCount; ++k) {
    db::OpenIndex(engine, database.Index(k), database.IndexFileNames[k],
                  kIndexDefinitions[k].key_length, kIndexDefinitions[k].allow_duplicates);
  }
  MarkChangeFlushed(engine, database);
}

}  // namespace

void RebuildIndexes(ui::Terminal& terminal, db::Engine& engine, Database& database) {
  terminal.screen().ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  if (!EnsureDatabaseOpen(terminal, engine, database)) return;
  RebuildIndexFiles(terminal, engine, database);
}

void RebuildIndexFiles(ui::Terminal& terminal, db::Engine& engine, Database& database) {
  ShowWorkingWindow(terminal);
  const std::vector<KeyedRecord> collected = CollectKeys(engine, database);
  constexpr int kName = 0, kRace = 1, kClass = 2, kStatus = 3;
  for (int k : {kName, kRace, kStatus, kClass}) {
    BuildIndexFile(engine, NewIndexName(database, k), k, collected);
  }
  ReplaceIndexFiles(engine, database);
  terminal.CloseWindow();
}

}  // namespace characters
