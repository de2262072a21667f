#include "characters/database.h"

#include "characters/change_marker.h"
#include "characters/character_keys.h"
#include "characters/created_files_guard.h"
#include "characters/open_notices.h"
#include "characters/read_only.h"
#include "characters/rebuild_indexes.h"
#include "db/error_codes.h"
#include "db/header_repair.h"
#include "os/file_names.h"
#include "os/io_codes.h"

namespace characters {
namespace {

// Opens the data file, or creates it when there is none; one that the file
// system refuses for writing is opened for reading only. An existing file
// that cannot be opened, or is not sound, is left as it is.
db::FileCheck OpenOrCreateDataFile(db::Engine& engine, db::DataFile& file, const std::string& name,
                                   CreatedFilesGuard& guard) {
  db::FileCheck check = db::OpenCheckedFile(engine, file, name, kCharacterRecordSize);
  if (check == db::FileCheck::kCannotOpen && engine.DbErrorCode == db::kAccessDenied) {
    check = db::OpenCheckedFile(engine, file, name, kCharacterRecordSize, db::Access::kReadOnly);
  }
  if (check != db::FileCheck::kCannotOpen || !os::IsNotFound(engine.DbErrorCode)) return check;
  guard.Track(file, name);
  db::MakeFile(engine, file, name, kCharacterRecordSize);
  return engine.OK ? db::FileCheck::kSound : db::FileCheck::kCannotOpen;
}

// Opens index k, creating it when there is none; one that the file system
// refuses for writing is opened for reading only, and its name kept in
// `read_only` (the first such). False when it is damaged (and then not
// open).
bool OpenOrCreateIndex(db::Engine& engine, Database& database, int k, CreatedFilesGuard& guard,
                       std::string& read_only) {
  db::IndexFile& index = database.Index(k);
  const std::string& name = database.IndexFileNames[k];
  const IndexDefinition& definition = kIndexDefinitions[k];
  const auto open = [&](db::Access access) {
    return db::OpenCheckedIndex(engine, index, name, definition.key_length,
                                definition.allow_duplicates, access);
  };
  db::FileCheck check = open(db::Access::kReadWrite);
  if (check == db::FileCheck::kCannotOpen && engine.DbErrorCode == db::kAccessDenied) {
    check = open(db::Access::kReadOnly);
    if (check != db::FileCheck::kCannotOpen && read_only.empty()) read_only = name;
  }
  if (check == db::FileCheck::kSound) return true;
  if (check == db::FileCheck::kDamaged) return false;
  if (os::IsNotFound(engine.DbErrorCode)) guard.Track(index, name);
  db::MakeIndex(engine, index, name, definition.key_length, definition.allow_duplicates);
  return true;
}

void ForgetNames(Database& database) {
  database.DatabaseName.clear();
  database.IndexFileNames = {};
}

// Leaves no database open, every file as it was.
bool Refuse(db::Engine& engine, Database& database) {
  CloseDatabase(engine, database);
  ForgetNames(database);
  return false;
}

// The data file: open, created, or refused; a damaged header is repaired
// when the referee agrees, or at once after a change cut short. Sets
// `rebuild` after a repair; false when no database can be opened.
bool OpenDataFile(ui::Terminal& terminal, db::Engine& engine, Database& database,
                  CreatedFilesGuard& guard, bool interrupted, bool& rebuild) {
  const std::string& name = database.DatabaseName;
  switch (OpenOrCreateDataFile(engine, database.CharacterFile, name, guard)) {
    case db::FileCheck::kSound:
      return true;
    case db::FileCheck::kCannotOpen:
      ShowCannotCreate(terminal);
      return false;
    case db::FileCheck::kForeign:
      ShowNotADatabase(terminal, name);
      return false;
    case db::FileCheck::kDamaged:
      break;
  }
  // The repair writes the data file and the rebuild after it the indexes.
  const std::string read_only = ReadOnlyFileOnDisk(engine.files, name);
  if (!read_only.empty()) {
    ShowCannotRepair(terminal, HeaderDamage(name), read_only);
    return false;
  }
  const std::string backup = HeaderBackupName(name);
  if (!interrupted && !AskToRepairHeader(terminal, name, backup)) return false;
  db::RepairDataFileHeader(engine, name, kCharacterRecordSize, backup);
  db::OpenFile(engine, database.CharacterFile, name, kCharacterRecordSize);
  rebuild = true;
  return true;
}

}  // namespace

db::IndexFile& Database::Index(int k) {
  switch (k) {
    case 0:
      return NameIndex;
    case 1:
      return RaceIndex;
    case 2:
      return ClassIndex;
    default:
      return StatusIndex;
  }
}

bool FileExists(os::FileSystem& files, const std::string& name) {
  os::OpenResult opened = files.Open(name);
  if (opened.file) opened.file->Close();
  return !os::IsNotFound(opened.code);
}

std::array<std::string, kIndexCount> IndexFileNamesFor(std::string_view database_name) {
  const std::string stem = os::PathWithoutExtension(database_name);
  std::array<std::string, kIndexCount> names;
  for (int k = 0; k < kIndexCount; ++k)
    names[k] = stem + std::string(kIndexDefinitions[k].extension);
  return names;
}

std::string HeaderBackupName(std::string_view database_name) {
  return os::PathWithoutExtension(database_name) + ".HDR";
}

bool OpenDatabase(ui::Terminal& terminal, db::Engine& engine, Database& database,
                  const std::string& name) {
  CloseDatabase(engine, database);
  CreatedFilesGuard guard(engine);
  database.DatabaseName = name;
  database.Lock.Acquire(name);
  database.IndexFileNames = IndexFileNamesFor(name);
  const bool interrupted = ChangeMarkerFound(engine.files, name);
  database.change_marked = interrupted;
  bool rebuild = false;
  if (!OpenDataFile(terminal, engine, database, guard, interrupted, rebuild)) {
    return Refuse(engine, database);
  }
  std::string damaged;
  std::string read_only_index;
  for (int k = 0; k < kIndexCount; ++k) {
    if (!OpenOrCreateIndex(engine, database, k, guard, read_only_index) && damaged.empty()) {
      damaged = database.IndexFileNames[k];
    }
  }
  // Building the indexes again replaces every index file.
  const bool rebuildable = read_only_index.empty();
  if (!damaged.empty() && !rebuildable) {
    ShowCannotRepair(terminal, IndexDamage(damaged), read_only_index);
    return Refuse(engine, database);
  }
  if (!damaged.empty() && !rebuild && !interrupted && !AskToRebuildIndexes(terminal, damaged)) {
    return Refuse(engine, database);
  }
  if (interrupted && rebuildable) ShowInterruptedChange(terminal);
  // The marker stays at "1", so the rebuild follows once the files can be
  // written again.
  if (interrupted && !rebuildable) ShowInterruptedReadOnly(terminal, read_only_index);
  if ((interrupted && rebuildable) || rebuild || !damaged.empty()) {
    RebuildIndexFiles(terminal, engine, database);
  }
  database.DatabaseOpen = true;
  return true;
}

void CloseDatabase(db::Engine& engine, Database& database) {
  SettleChange(engine, database);
  db::CloseFile(engine, database.CharacterFile);
  for (int k = 0; k < kIndexCount; ++k) db::CloseIndex(engine, database.Index(k));
  database.DatabaseOpen = false;
  database.change_in_progress = false;  // what a failure cut short stays marked
  database.Lock.Release();
}

}  // namespace characters
