/*
 * Ties the index files to their data file by number and name, and closes them as one. Index,
 * kIndexDefinitions and IndexFileNames share one numbering, so their orders must change together.
 */
#include "characters/database.h"

#include <algorithm>

#include "characters/change_marker.h"
#include "os/file_names.h"

namespace characters {

bool IsEmptySlot(std::span<const std::uint8_t> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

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

std::array<std::string, kIndexCount> IndexFileNamesFor(std::string_view database_name) {
  // From "camp.DAT" the stem is "camp", giving "camp.NDX", "camp.RDX", "camp.CDX" and "camp.SDX".
  const std::string stem = os::PathWithoutExtension(database_name);
  std::array<std::string, kIndexCount> names;
  for (int k = 0; k < kIndexCount; ++k)
    names[k] = stem + std::string(kIndexDefinitions[k].extension);
  return names;
}

std::string HeaderBackupName(std::string_view database_name) {
  return os::PathWithoutExtension(database_name) + ".HDR";
}

void CloseDatabase(db::Engine& engine, Database& database) {
  // Settling comes first, while the files are still open and ChangeInProgress has not yet been
  // cleared.
  SettleChange(engine, database);
  db::CloseFile(engine, database.CharacterFile);
  for (int k = 0; k < kIndexCount; ++k) db::CloseIndex(engine, database.Index(k));
  database.DatabaseOpen = false;
  database.ChangeInProgress = false;  // what a failure cut short stays marked
  database.HeldElsewhere = false;
  // Released last, so the lock covers the closing of every file.
  database.Lock.Release();
}

}  // namespace characters
