/*
 * Finds the first file of a database that refuses writing, either from the ReadOnly flags of its
 * open files or, by name, from the files on disk. The queries and the two guards share
 * FirstReadOnly, so a guard fails on the very file the matching query names. A change to the
 * characters counts the data file too; building the indexes again only reads it and so leaves it
 * out.
 */
#include "characters/read_only.h"

#include "db/error_codes.h"
#include "db/fatal_error.h"

namespace characters {
namespace {

// The read-only open file among data (when `with_data`) and the indexes.
const db::DataFile* FirstReadOnly(const Database& database, bool with_data) {
  if (with_data && database.CharacterFile.ReadOnly) return &database.CharacterFile;
  for (const db::IndexFile* index :
       {&database.NameIndex, &database.RaceIndex, &database.ClassIndex, &database.StatusIndex}) {
    if (index->File.ReadOnly) return &index->File;
  }
  return nullptr;
}

// A null pointer, meaning no read-only file was found, becomes the empty string that callers test
// for.
std::string PathOf(const db::DataFile* file) { return file ? file->Path : std::string(); }

// By the mode bits, which hold for every user, or by the system's refusal.
bool RefusedForWriting(os::FileSystem& files, const std::string& name) {
  const os::StatResult found = files.Stat(name);
  // A file that is missing or cannot be examined does not count as refused.
  if (found.code != 0) return false;
  // Tested before the open, since a privileged user may be able to open a file that has no write
  // permission.
  if (!found.info.writable) return true;
  os::OpenResult opened = files.Open(name);
  if (opened.file) opened.file->Close();
  // Only a denied access counts; an open that fails with another code leaves the file unreported
  // here.
  return opened.code == db::kAccessDenied;
}

}  // namespace

std::string ReadOnlyFile(const Database& database) { return PathOf(FirstReadOnly(database, true)); }

std::string ReadOnlyIndexFile(const Database& database) {
  return PathOf(FirstReadOnly(database, false));
}

std::string ReadOnlyFileOnDisk(os::FileSystem& files, std::string_view database_name) {
  const std::string data(database_name);
  if (RefusedForWriting(files, data)) return data;
  for (const std::string& index : IndexFileNamesFor(database_name)) {
    if (RefusedForWriting(files, index)) return index;
  }
  return {};
}

void RequireWritable(db::Engine& engine, Database& database) {
  const db::DataFile* file = FirstReadOnly(database, true);
  if (file) db::FailWith(engine, db::kAccessDenied, *file, 0);
}

void RequireWritableIndexes(db::Engine& engine, Database& database) {
  const db::DataFile* file = FirstReadOnly(database, false);
  if (file) db::FailWith(engine, db::kAccessDenied, *file, 0);
}

}  // namespace characters
