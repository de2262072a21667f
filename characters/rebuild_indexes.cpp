#include "characters/rebuild_indexes.h"

#include <array>
#include <string>

#include "characters/change.h"
#include "characters/change_marker.h"
#include "characters/created_files_guard.h"
#include "characters/database_check.h"
#include "characters/index_files_build.h"
#include "characters/read_only.h"
#include "db/fatal_error.h"
#include "db/header_repair.h"

namespace characters {
namespace {

constexpr int kName = 0, kRace = 1, kClass = 2, kStatus = 3;

std::string NewIndexName(const Database& database, int k) {
  return database.IndexFileNames[k] + ".NEW";
}

// A step on `name` that failed (code ≠ 0) is fatal.
void RequireDone(db::Engine& engine, std::int16_t code, const std::string& name) {
  if (code == 0) return;
  engine.DbErrorCode = code;
  db::FatalError(engine, 0, name);
}

// Puts the new index files in the place of the old ones and opens them.
void ReplaceIndexFiles(db::Engine& engine, Database& database) {
  Change change(engine, database);
  for (int k = 0; k < kIndexCount; ++k) db::CloseIndex(engine, database.Index(k));
  for (int k = 0; k < kIndexCount; ++k) {
    RequireDone(engine, engine.Files.Rename(NewIndexName(database, k), database.IndexFileNames[k]),
                database.IndexFileNames[k]);
  }
  RequireDone(engine, engine.Files.SyncDirectoryOf(database.IndexFileNames[0]),
              database.IndexFileNames[0]);
  for (int k = 0; k < kIndexCount; ++k) {
    db::OpenIndex(engine, database.Index(k), database.IndexFileNames[k],
                  kIndexDefinitions[k].key_length, kIndexDefinitions[k].allow_duplicates);
  }
  change.Done();
}

// Cuts the data file back to its last whole record, durably.
void CutOffPartialRecord(db::Engine& engine, const std::string& name, std::int64_t bytes) {
  os::OpenResult opened = engine.Files.Open(name);
  std::int16_t code = opened.code;
  if (opened.file) {
    code = opened.file->Truncate(opened.file->Size() - bytes);
    if (code == 0) code = opened.file->Sync();
    const std::int16_t closed = opened.file->Close();
    if (code == 0) code = closed;
  }
  RequireDone(engine, code, name);
}

}  // namespace

std::int32_t MendDataFile(db::Engine& engine, Database& database) {
  if (database.CharacterFile.ReadOnly) return 0;
  const std::string& name = database.DatabaseName;
  const CheckReport report = CheckDataFileOnly(engine.Files, name);
  const bool unchained = report.unchained_free > 0 || report.blank_records > 0;
  if (!unchained && report.cut_short_bytes == 0) return 0;
  Change change(engine, database);
  db::CloseFile(engine, database.CharacterFile);
  if (report.cut_short_bytes > 0) CutOffPartialRecord(engine, name, report.cut_short_bytes);
  if (unchained) db::RebuildFreeChain(engine, name, kCharacterRecordSize, IsEmptySlot);
  db::OpenFile(engine, database.CharacterFile, name, kCharacterRecordSize);
  change.Done();
  return report.blank_records;
}

void BuildIndexesAnew(db::Engine& engine, Database& database) {
  RequireWritableIndexes(engine, database);
  std::array<db::IndexFile, kIndexCount> fresh;
  {
    // A fatal error while the new files are made removes them: the old
    // indexes stay as they were.
    CreatedFilesGuard guard(engine);
    for (int k : {kName, kRace, kStatus, kClass}) {
      // The new file takes the mode of the index it will replace.
      engine.Files.Remove(NewIndexName(database, k));
      os::OpenResult made =
          engine.Files.CreateNew(NewIndexName(database, k), database.IndexFileNames[k]);
      if (made.file) made.file->Close();
      guard.Track(fresh[k], NewIndexName(database, k));
      // Durable when built (BuildIndexFiles), under its own name once renamed.
      db::MakeIndex(engine, fresh[k], NewIndexName(database, k), kIndexDefinitions[k].key_length,
                    kIndexDefinitions[k].allow_duplicates, db::NewFileDurability::kAtFirstFlush);
    }
    BuildIndexFiles(engine, database.CharacterFile, {&fresh[0], &fresh[1], &fresh[2], &fresh[3]});
    for (db::IndexFile& index : fresh) db::CloseIndex(engine, index);
  }
  ReplaceIndexFiles(engine, database);
  SettleChange(engine, database);
}

}  // namespace characters
