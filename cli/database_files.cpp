#include "cli/database_files.h"

#include "characters/character_keys.h"
#include "characters/created_files_guard.h"
#include "characters/sort_copy_restore.h"
#include "db/data_file.h"
#include "db/error_codes.h"
#include "db/fatal_error.h"
#include "db/index_file.h"
#include "os/file_names.h"
#include "os/io_codes.h"
#include "os/posix_file_system.h"

namespace cli {
namespace {

void CreateDatabase(db::Engine& engine, characters::Database& database, const std::string& name) {
  characters::CreatedFilesGuard guard(engine);
  guard.Track(database.CharacterFile, name);
  db::MakeFile(engine, database.CharacterFile, name, characters::kCharacterRecordSize);
  if (!engine.OK) {
    engine.DbErrorCode = db::kAccessDenied;
    db::CheckError(engine, database.CharacterFile, 0);
  }
  for (int k = 0; k < characters::kIndexCount; ++k) {
    guard.Track(database.Index(k), database.IndexFileNames[k]);
    db::MakeIndex(engine, database.Index(k), database.IndexFileNames[k],
                  characters::kIndexDefinitions[k].key_length,
                  characters::kIndexDefinitions[k].allow_duplicates);
  }
  for (int k = 0; k < characters::kIndexCount; ++k) db::FlushIndex(engine, database.Index(k));
}

}  // namespace

std::string DataFileName(const std::string& argument) {
  const std::string base = os::NameWithExtension(argument);
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos && dot > 0 && characters::KeyForm(base.substr(dot), 4) == ".DAT") {
    return argument;
  }
  return argument + ".DAT";
}

bool DataFileExists(const std::string& data_file_name) {
  os::PosixFileSystem files;
  return characters::NameTaken(files, data_file_name);
}

std::string LockedMessage(const std::string& data_file_name) {
  return data_file_name +
         ": the database is open in another sagekeep program; close it there and try again";
}

WriteAccess OpenForWriting(db::Engine& engine, characters::Database& database,
                           const std::string& name, bool create, bool indexes,
                           std::string& message) {
  database.DatabaseName = name;
  database.IndexFileNames = characters::IndexFileNamesFor(name);
  const bool exists = characters::NameTaken(engine.files, name);
  const std::string copy = characters::SortCopyNameFor(name);
  if (characters::NameTaken(engine.files, copy)) {
    message = copy + ": left by a sort that was cut short, it may hold characters " + name +
              " lacks; open the database in the program to restore it";
    return WriteAccess::kRefused;
  }
  if (!exists && !create) {
    message = name + ": cannot be read: file not found";
    return WriteAccess::kRefused;
  }
  if (exists) {
    if (database.Lock.Acquire(engine.files, name) == characters::LockOutcome::kHeldElsewhere) {
      message = LockedMessage(name);
      return WriteAccess::kLocked;
    }
    db::OpenFile(engine, database.CharacterFile, name, characters::kCharacterRecordSize);
    db::CheckError(engine, database.CharacterFile, 0);
  } else {
    CreateDatabase(engine, database, name);
    database.Lock.Acquire(engine.files, name);
    database.DatabaseOpen = true;
    return WriteAccess::kOpen;
  }
  if (indexes) {
    for (int k = 0; k < characters::kIndexCount; ++k) {
      const std::string& index_name = database.IndexFileNames[k];
      db::OpenIndex(engine, database.Index(k), index_name,
                    characters::kIndexDefinitions[k].key_length,
                    characters::kIndexDefinitions[k].allow_duplicates);
      if (engine.OK) continue;
      message =
          index_name + ": cannot be opened (" +
          std::string(os::IsNotFound(engine.DbErrorCode) ? "file not found" : "access denied") +
          "); \"sagekeep rebuild " + name + "\" makes new index files";
      characters::CloseDatabase(engine, database);
      return WriteAccess::kRefused;
    }
  }
  database.DatabaseOpen = true;
  return WriteAccess::kOpen;
}

}  // namespace cli
