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
#include <string>
#include <string_view>

#include "characters/character_record.h"
#include "characters/database_lock.h"
#include "db/data_file.h"
#include "db/engine.h"
#include "db/index_file.h"
#include "ui/terminal.h"

namespace characters {

inline constexpr int kIndexCount = 4;

// The four indexes in the order name, race, class, status.
struct IndexDefinition {
  std::string_view extension;
  std::uint8_t key_length;
  bool allow_duplicates;
};
inline constexpr std::array<IndexDefinition, kIndexCount> kIndexDefinitions = {{
    {".NDX", 30, false},
    {".RDX", 20, true},
    {".CDX", 17, true},
    {".SDX", 3, true},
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
  // Held while the database is open, so that the command line does not
  // write it at the same time.
  DatabaseLock Lock;

  // Index k (0 name, 1 race, 2 class, 3 status).
  db::IndexFile& Index(int k);
};

// True when `name` (resolved case-insensitively) names something: a file that
// exists but cannot be opened counts too, so that it is never created anew.
bool FileExists(db::FileSystem& files, const std::string& name);

// The index file names of a data file: its directory part and base name
// followed by each index's extension.
std::array<std::string, kIndexCount> IndexFileNamesFor(std::string_view database_name);

// Opens the data file `name` (creating it when it does not exist) and then
// the four index files beside it (creating each that is missing or cannot be
// opened, empty); files of `database` still open are closed first. Sets
// DatabaseName, IndexFileNames and DatabaseOpen; returns DatabaseOpen.
//
// When the data file can be neither opened nor created, the window "ERROR -
// Unable to create database!" waits for a key, the indexes are left alone,
// and the database is not open (DatabaseName empty). An existing data file
// that cannot be opened is never emptied. Fatal engine errors (a file of
// another record or page size, an index that cannot be created, a full disk)
// end the program; the files this call had created by then are removed
// first, so no half-made database is left behind.
bool OpenDatabase(ui::Terminal& terminal, db::Engine& engine, Database& database,
                  const std::string& name);

// Closes the data file, then the name, race, class and status indexes (each
// only when it is open) and marks the database closed. DatabaseName is kept
// (the shell reopens the same database after sorting it).
void CloseDatabase(db::Engine& engine, Database& database);

}  // namespace characters
