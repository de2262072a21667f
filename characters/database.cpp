#include "characters/database.h"

#include "characters/character_keys.h"
#include "characters/created_files_guard.h"
#include "characters/file_names.h"
#include "db/error_codes.h"

namespace characters {
namespace {

bool IsNotFound(std::int16_t code) {
  return code == db::kFileNotFound || code == db::kPathNotFound;
}

void ShowCannotCreate(ui::Terminal& terminal) {
  ui::Screen& screen = terminal.screen();
  screen.HideCursor();
  terminal.OpenWindow(10, 10, 70, 13, ui::kWhite, ui::kRed, 1);
  screen.PutCentred(11, ui::kYellow, ui::kRed, "ERROR - Unable to create database!");
  screen.PutCentred(12, ui::kLightCyan, ui::kRed, "Database functions disabled");
  screen.PutCentred(13, ui::kWhite, ui::kRed, "[ Press any key ]");
  terminal.GetKey();
  terminal.FlushKeyboard();
  terminal.CloseWindow();
}

// Opens the data file, or creates it when there is none. An existing file
// that cannot be opened is left as it is.
bool OpenOrCreateDataFile(db::Engine& engine, db::DataFile& file, const std::string& name,
                          CreatedFilesGuard& guard) {
  db::OpenFile(engine, file, name, kCharacterRecordSize);
  if (engine.OK) return true;
  if (!IsNotFound(engine.DbErrorCode)) return false;
  guard.Track(file, name);
  db::MakeFile(engine, file, name, kCharacterRecordSize);
  return engine.OK;
}

void OpenOrCreateIndex(db::Engine& engine, db::IndexFile& index, const std::string& name,
                       const IndexDefinition& definition, CreatedFilesGuard& guard) {
  db::OpenIndex(engine, index, name, definition.key_length, definition.allow_duplicates);
  if (engine.OK) return;
  if (IsNotFound(engine.DbErrorCode)) guard.Track(index, name);
  db::MakeIndex(engine, index, name, definition.key_length, definition.allow_duplicates);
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

bool FileExists(db::FileSystem& files, const std::string& name) {
  db::OpenResult opened = files.Open(name);
  if (opened.file) opened.file->Close();
  return !IsNotFound(opened.code);
}

std::array<std::string, kIndexCount> IndexFileNamesFor(std::string_view database_name) {
  const std::string stem = PathWithoutExtension(database_name);
  std::array<std::string, kIndexCount> names;
  for (int k = 0; k < kIndexCount; ++k)
    names[k] = stem + std::string(kIndexDefinitions[k].extension);
  return names;
}

bool OpenDatabase(ui::Terminal& terminal, db::Engine& engine, Database& database,
                  const std::string& name) {
  CloseDatabase(engine, database);
  CreatedFilesGuard guard(engine);
  if (!OpenOrCreateDataFile(engine, database.CharacterFile, name, guard)) {
    database.DatabaseName.clear();
    database.IndexFileNames = {};
    ShowCannotCreate(terminal);
    return false;
  }
  database.DatabaseName = name;
  database.Lock.Acquire(name);
  database.IndexFileNames = IndexFileNamesFor(name);
  for (int k = 0; k < kIndexCount; ++k) {
    OpenOrCreateIndex(engine, database.Index(k), database.IndexFileNames[k], kIndexDefinitions[k],
                      guard);
  }
  database.DatabaseOpen = true;
  return true;
}

void CloseDatabase(db::Engine& engine, Database& database) {
  db::CloseFile(engine, database.CharacterFile);
  for (int k = 0; k < kIndexCount; ++k) db::CloseIndex(engine, database.Index(k));
  database.DatabaseOpen = false;
  database.Lock.Release();
}

}  // namespace characters
