#include "characters/rebuild_indexes.h"

#include <array>
#include <string>

#include "characters/change_marker.h"
#include "characters/created_files_guard.h"
#include "characters/index_files_build.h"
#include "characters/read_only.h"
#include "characters/select_database.h"
#include "db/fatal_error.h"

namespace characters {
namespace {

constexpr int kName = 0, kRace = 1, kClass = 2, kStatus = 3;

void ShowWorkingWindow(ui::Terminal& terminal) {
  terminal.OpenWindow(10, 8, 70, 11, ui::kWhite, ui::kMagenta, 6);
  terminal.screen().PutCentred(9, ui::kLightCyan, ui::kMagenta, "Summoning indexes!");
  terminal.screen().PutCentred(10, ui::kWhite, ui::kMagenta, "[ Please wait ]");
  terminal.Refresh();
}

std::string NewIndexName(const Database& database, int k) {
  return database.IndexFileNames[k] + ".NEW";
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
  MarkChangeWhole(database);
  SettleChange(engine, database);
}

}  // namespace

void RebuildIndexes(ui::Terminal& terminal, db::Engine& engine, Database& database) {
  terminal.screen().ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  if (!EnsureDatabaseOpen(terminal, engine, database)) return;
  if (RefuseRebuildIfReadOnly(terminal, database)) return;
  RebuildIndexFiles(terminal, engine, database);
}

void RebuildIndexFiles(ui::Terminal& terminal, db::Engine& engine, Database& database) {
  ShowWorkingWindow(terminal);
  BuildIndexesAnew(engine, database);
  terminal.CloseWindow();
}

void BuildIndexesAnew(db::Engine& engine, Database& database) {
  RequireWritableIndexes(engine, database);
  std::array<db::IndexFile, kIndexCount> fresh;
  {
    // A fatal error while the new files are made removes them: the old
    // indexes stay as they were.
    CreatedFilesGuard guard(engine);
    for (int k : {kName, kRace, kStatus, kClass}) {
      guard.Track(fresh[k], NewIndexName(database, k));
      // Durable when built (BuildIndexFiles), under its own name once renamed.
      db::MakeIndex(engine, fresh[k], NewIndexName(database, k), kIndexDefinitions[k].key_length,
                    kIndexDefinitions[k].allow_duplicates, db::NewFileDurability::kAtFirstFlush);
    }
    BuildIndexFiles(engine, database.CharacterFile, {&fresh[0], &fresh[1], &fresh[2], &fresh[3]});
    for (db::IndexFile& index : fresh) db::CloseIndex(engine, index);
  }
  ReplaceIndexFiles(engine, database);
}

}  // namespace characters
