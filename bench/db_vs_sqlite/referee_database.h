// The operations a referee waits for, on a real character database (the
// program's data file and four index files, made and read by the program's
// own code) and on a SQLite table of the same characters in WAL mode: the
// level search against an unindexed scan, the check against
// PRAGMA integrity_check, `sagekeep rebuild` against REINDEX, and the
// check's agreement of keys and records against one sequential read of
// the data file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bench/db_vs_sqlite/sqlite_database.h"

namespace bench {

struct BrowseProgram;

class RefereeDatabase {
 public:
  // Makes CAMP.DAT with its indexes and camp.db in the current directory,
  // each holding the characters 1 … `rows` (the rows of character_rows.h
  // as characters, of levels 1-20).
  explicit RefereeDatabase(std::int64_t rows);
  ~RefereeDatabase();
  RefereeDatabase(const RefereeDatabase&) = delete;
  RefereeDatabase& operator=(const RefereeDatabase&) = delete;

  // The level search for a level no character reaches ("at least 99"):
  // every record is read. Returns whether it found one. The database is
  // open in the full-screen program meanwhile (OpenBrowse … CloseBrowse),
  // which no command can then open.
  void OpenBrowse();
  bool SearchLevel();
  void CloseBrowse();
  bool ScanLevelInSqlite();
  // sagekeep check; true when it finds the database sound.
  bool Check();
  bool IntegrityCheckInSqlite();
  // sagekeep rebuild; true when it succeeds.
  bool RebuildCommand();
  void ReindexInSqlite();
  // One sequential read of the data file; the records read.
  std::int64_t ReadDataFile();

 private:
  const std::string name_ = "CAMP.DAT";
  sqlite3* sqlite_ = nullptr;
  std::unique_ptr<BrowseProgram> browse_;
  // A sum over the bytes read, so that reading them cannot be left out.
  std::int64_t checksum_ = 0;
};

}  // namespace bench
