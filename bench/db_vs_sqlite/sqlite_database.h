// The benchmark's work on SQLite through prepared statements: one table of
// the rows with a unique index on the name and indexes on race, class and
// status. Every change is its own transaction (autocommit), in WAL mode (its
// best durable configuration: one sync per commit) or in rollback journal
// mode DELETE; durable mode is synchronous=FULL, otherwise OFF. The sort is
// always synchronous=FULL: its output is made durable on both sides. Files
// are opened through the sync-counting VFS (sync_counting_vfs.h).
#pragma once

#include <sqlite3.h>

#include <string>

#include "bench/db_vs_sqlite/bench_database.h"

namespace bench {

// A prepared statement, reset after each use.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* get() { return statement_; }
  // One step; true while it gives a row.
  bool Step();
  void Reset();

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

enum class Journal { kWal, kRollback };

class SqliteDatabase : public BenchDatabase {
 public:
  // Creates the database file `path` (which must not exist).
  SqliteDatabase(const std::string& path, bool durable, Journal journal);
  ~SqliteDatabase() override;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void AddRows(std::int64_t first, std::int64_t count) override;
  std::int64_t LookUpNames(const std::vector<std::string>& names) override;
  std::int64_t WalkInNameOrder() override;
  void RebuildIndexes() override;
  std::int64_t SortByName(std::int64_t limit) override;
  void DeleteRows(const std::vector<std::int64_t>& rows) override;

 private:
  void Execute(const char* sql);

  sqlite3* db_ = nullptr;
  bool durable_ = false;
  // A sum over the bytes read, so that reading them cannot be left out.
  std::int64_t checksum_ = 0;
};

}  // namespace bench
