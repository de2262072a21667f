/*
 * Builds the four indexes in new files, then swaps them in by renaming. The Index objects of the
 * database serve both stages: they are closed, attached to the temporary files while the keys are
 * added, closed again, and at last opened under the final names. No rename starts before all four
 * new files are flushed and closed.
 */
#include "characters/replace_index_files.h"

#include "characters/character_store.h"
#include "characters/created_files_guard.h"
#include "db/data_file.h"
#include "db/fatal_error.h"
#include "db/index_file.h"

namespace characters {
namespace {

constexpr int kName = 0, kRace = 1, kClass = 2, kStatus = 3;
// Records between two progress calls.
constexpr std::int32_t kProgressStep = 1000;

void BuildUnderTemporaryNames(db::Engine& engine, Database& database,
                              const RebuildProgress& progress) {
  // Covers the whole build; each file is tracked before MakeIndex creates it, so a failure during
  // the creation is covered as well.
  CreatedFilesGuard guard(engine);
  for (int k : {kName, kRace, kStatus, kClass}) {
    const std::string name = TemporaryIndexName(database.IndexFileNames[k]);
    guard.Track(database.Index(k), name);
    db::MakeIndex(engine, database.Index(k), name, kIndexDefinitions[k].key_length,
                  kIndexDefinitions[k].allow_duplicates);
  }
  // Record 0 holds no character, so a TotalRecs of 5 means records 1 to 4 and a total of 4.
  const std::int32_t total = db::TotalRecs(database.CharacterFile) - 1;
  CharacterStore store(engine, database);
  store.ForEachLive([&](std::int32_t rec_no, const CharacterRecord& record) {
    // The keys land in the temporary files, because the Index objects of the database are attached
    // to those at this point.
    store.AddKeys(rec_no, record);
    // Only live records come by here, so a free record 2000 means no call at 2000.
    if (progress && rec_no % kProgressStep == 0) progress(rec_no, total);
  });
  // CloseIndex writes every page back; FlushIndex first makes them durable.
  for (int k = 0; k < kIndexCount; ++k) {
    db::FlushIndex(engine, database.Index(k));
    db::CloseIndex(engine, database.Index(k));
  }
  // Reports the end even when fewer than 1000 records, or none, were passed.
  if (progress) progress(total, total);
}

}  // namespace

std::string TemporaryIndexName(const std::string& index_name) { return index_name + ".new"; }

void ReplaceIndexFiles(db::Engine& engine, Database& database, const RebuildProgress& progress) {
  // The old files must be let go first, as the build reuses the same Index objects.
  for (int k = 0; k < kIndexCount; ++k) db::CloseIndex(engine, database.Index(k));
  BuildUnderTemporaryNames(engine, database, progress);
  for (int k = 0; k < kIndexCount; ++k) {
    const std::string& name = database.IndexFileNames[k];
    engine.DbErrorCode = engine.files.Rename(TemporaryIndexName(name), name);
    db::CheckError(engine, database.Index(k).file, 0);
    // Each rename is made durable before the next index file is replaced.
    engine.DbErrorCode = engine.files.SyncDirectoryOf(name);
    db::CheckError(engine, database.Index(k).file, 0);
  }
  for (int k = 0; k < kIndexCount; ++k) {
    // Key length and duplicate rule must be the ones the file was made with, so both come from
    // kIndexDefinitions again.
    db::OpenIndex(engine, database.Index(k), database.IndexFileNames[k],
                  kIndexDefinitions[k].key_length, kIndexDefinitions[k].allow_duplicates);
    if (!engine.OK) db::CheckError(engine, database.Index(k).file, 0);
  }
}

}  // namespace characters
