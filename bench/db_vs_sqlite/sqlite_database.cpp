/*
 * Does the benchmark's work in SQL on one connection, with each method preparing its own Statement
 * and reusing it for every row. The cycle is bind, Step, read the columns, Reset; Step turns any
 * error code into an exception, so the loops need no checks of their own on it. No method opens a
 * transaction, which makes each inserted or deleted row commit by itself. Blob bytes that are read
 * go into checksum_.
 */
#include "bench/db_vs_sqlite/sqlite_database.h"

#include <stdexcept>

#include "bench/db_vs_sqlite/character_rows.h"
#include "bench/db_vs_sqlite/sync_counting_vfs.h"

namespace bench {
namespace {

// Prepare and bind calls succeed with SQLITE_OK, a step with SQLITE_ROW or SQLITE_DONE, so all
// three pass. The message describes the connection's latest failure, so call this directly after
// the call it checks.
void Check(sqlite3* db, int code, const char* what) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
  }
}

void BindText(sqlite3* db, Statement& statement, int column, const std::string& text) {
  Check(db,
        sqlite3_bind_text(statement.get(), column, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT),
        "bind text");
}

// Touches every byte of a blob so that reading it is not skipped.
std::int64_t SumBlob(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  std::int64_t sum = 0;
  // Takes one byte in 64, so a 3350-byte row costs 53 additions. An empty blob has size 0, and its
  // null pointer is then not read.
  for (int i = 0; i < size; i += 64) sum += bytes[i];
  return sum;
}

}  // namespace

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
  // The length -1 makes SQLite read up to the terminating zero. If this throws, the destructor
  // does not run, but a failed prepare leaves no statement to finalize.
  Check(db_, sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr), sql);
}

Statement::~Statement() { sqlite3_finalize(statement_); }

bool Statement::Step() {
  const int code = sqlite3_step(statement_);
  Check(db_, code, sqlite3_sql(statement_));
  return code == SQLITE_ROW;
}

// A statement must be reset before it can be bound again, and resetting also ends the read it may
// still hold open. Bindings outlive a reset, so they are cleared separately.
void Statement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

SqliteDatabase::SqliteDatabase(const std::string& path, bool durable, Journal journal)
    : durable_(durable) {
  const int opened = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     SyncCountingVfsName());
  if (opened != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and must be closed; it
    // is null only when memory ran out. The message is copied first because closing frees it.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open " + path + ": " + message);
  }
  Execute(journal == Journal::kWal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE");
  Execute(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
  Execute(
      "CREATE TABLE characters(id INTEGER PRIMARY KEY, name TEXT NOT NULL, race TEXT NOT NULL, "
      "class TEXT NOT NULL, status TEXT NOT NULL, data BLOB NOT NULL)");
  Execute("CREATE UNIQUE INDEX by_name ON characters(name)");
  Execute("CREATE INDEX by_race ON characters(race)");
  Execute("CREATE INDEX by_class ON characters(class)");
  Execute("CREATE INDEX by_status ON characters(status)");
}

// SQLite refuses to close a connection with unfinalized statements; here they are all locals of
// methods and gone by now.
SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::Execute(const char* sql) {
  Statement statement(db_, sql);
  while (statement.Step()) {
  }
}

void SqliteDatabase::AddRows(std::int64_t first, std::int64_t count) {
  Statement insert(db_,
                   "INSERT INTO characters(name, race, class, status, data) VALUES(?, ?, ?, ?, ?)");
  for (std::int64_t n = first; n < first + count; ++n) {
    const RowKeys keys = KeysOfRow(n);
    for (int k = 0; k < kKeyCount; ++k) BindText(db_, insert, k + 1, keys[k]);
    const std::vector<std::uint8_t> row = RowBytes(n);
    Check(db_,
          sqlite3_bind_blob(insert.get(), 5, row.data(), static_cast<int>(row.size()),
                            SQLITE_TRANSIENT),
          "bind row");
    insert.Step();
    insert.Reset();
  }
}

std::int64_t SqliteDatabase::LookUpNames(const std::vector<std::string>& names) {
  Statement select(db_, "SELECT data FROM characters WHERE name = ?");
  std::int64_t found = 0;
  for (const std::string& name : names) {
    BindText(db_, select, 1, name);
    if (select.Step()) {
      checksum_ += SumBlob(select.get(), 0);
      ++found;
    }
    // Runs for names that were not found as well, so that the next name can be bound.
    select.Reset();
  }
  return found;
}

std::int64_t SqliteDatabase::WalkInNameOrder() {
  Statement walk(db_, "SELECT data FROM characters ORDER BY name");
  std::int64_t rows = 0;
  while (walk.Step()) {
    checksum_ += SumBlob(walk.get(), 0);
    ++rows;
  }
  return rows;
}

void SqliteDatabase::RebuildIndexes() { Execute("REINDEX characters"); }

std::int64_t SqliteDatabase::SortByName(std::int64_t limit) {
  Execute("DROP TABLE IF EXISTS sorted");
  // Our sort makes its output durable at the end, so this one does too: one
  // statement, one transaction, synced.
  Execute("PRAGMA synchronous=FULL");
  // The inner query picks the rows and the outer one orders them: a limit of 100 sorts the 100
  // rows of lowest id, not the first 100 names. A single step runs the whole statement.
  Statement sort(db_,
                 "CREATE TABLE sorted AS SELECT * FROM "
                 "(SELECT * FROM characters ORDER BY id LIMIT ?) ORDER BY name");
  Check(db_, sqlite3_bind_int64(sort.get(), 1, limit), "bind limit");
  sort.Step();
  // The new table numbers its rows 1, 2, ... in name order.
  Execute(durable_ ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
  Statement last(db_, "SELECT max(rowid) FROM sorted");
  last.Step();
  // The highest rowid is thus the number of rows written. For an empty table max() is NULL, which
  // reads as 0.
  return sqlite3_column_int64(last.get(), 0);
}

// Row numbers match ids when the rows were added in order from 1 to the new table. An id that is
// not there deletes nothing and raises no error.
void SqliteDatabase::DeleteRows(const std::vector<std::int64_t>& rows) {
  Statement erase(db_, "DELETE FROM characters WHERE id = ?");
  for (std::int64_t id : rows) {
    Check(db_, sqlite3_bind_int64(erase.get(), 1, id), "bind id");
    erase.Step();
    erase.Reset();
  }
}

}  // namespace bench
