// The open character database: the data file of character records and its
// four index files, which share the data file's directory and base name.
//
//   file          holds                          key length  equal keys
//   <name>.DAT    the character records (3350 bytes each)
//   <name>.NDX    name keys                      30          refused
//   <name>.RDX    race keys                      20          allowed
//   <name>.CDX    class keys                     17          allowed
//   <name>.SDX    status keys                    3           allowed
//
// One Database lives for the whole run; at most one database is open at a
// time. Features change it only through the engine's operations and flush
// the data file and every changed index after each change.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "characters/character_keys.h"
#include "characters/character_record.h"
#include "characters/database_lock.h"
#include "db/data_file.h"
#include "db/engine.h"
#include "db/index_file.h"

namespace characters {

inline constexpr int kIndexCount = 4;

// The four indexes in the order name, race, class, status.
struct IndexDefinition {
  std::string_view extension;
  std::uint8_t key_length;
  bool allow_duplicates;
};
inline constexpr std::array<IndexDefinition, kIndexCount> kIndexDefinitions = {{
    {".NDX", kNameKeyLength, false},
    {".RDX", kRaceKeyLength, true},
    {".CDX", kClassKeyLength, true},
    {".SDX", kStatusKeyLength, true},
}};

struct Database {
  db::DataFile CharacterFile;
  db::IndexFile NameIndex;
  db::IndexFile RaceIndex;
  db::IndexFile ClassIndex;
  db::IndexFile StatusIndex;
  // True while a database is open.
  bool DatabaseOpen = false;
  // The data file's name: the directory part (if any), the base name, ".DAT".
  // Empty while no database is open.
  std::string DatabaseName;
  // The index files' names, in the order name, race, class, status.
  std::array<std::string, kIndexCount> IndexFileNames;
  // True while the change marker (change_marker.h) reads "1" on the disk.
  bool ChangeMarked = false;
  // True from the start of a change until it is whole on the files: a close
  // in between leaves the marker for the next open.
  bool ChangeInProgress = false;
  // The Change scopes (change.h) begun and not yet ended.
  int OpenChanges = 0;
  // The I/O code of the last settle whose "0" could not be written (0 when
  // it was): the database was closed in order, but its next open will
  // build the indexes again.
  std::int16_t SettleError = 0;
  // Held while the database is open, so that the command line does not
  // write it at the same time.
  DatabaseLock Lock;
  // Opened read-only because another program holds the lock.
  bool HeldElsewhere = false;

  // Index k (0 name, 1 race, 2 class, 3 status).
  db::IndexFile& Index(int k);
};

// The index file names of a data file: its directory part and base name
// followed by each index's extension.
std::array<std::string, kIndexCount> IndexFileNamesFor(std::string_view database_name);

// True for a record slot of zero bytes: what an append cut short leaves
// where the record should be. No character is ever stored so (its name is
// never empty).
bool IsEmptySlot(std::span<const std::uint8_t> bytes);

// The name of the copy of a data file's header that a repair keeps.
std::string HeaderBackupName(std::string_view database_name);

// Settles the change marker (SettleChange), then closes the data file, then
// the name, race, class and status indexes (each only when it is open) and
// marks the database closed. DatabaseName is kept
// (the shell reopens the same database after sorting it).
void CloseDatabase(db::Engine& engine, Database& database);

}  // namespace characters
