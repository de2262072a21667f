/*
 * Builds the same characters twice, once with the program's own database code and once as a SQLite
 * table, and then offers matching operations on both. CharacterOfRow is the common source, so
 * record n and table row n carry equal keys, level and encoded bytes. The SQLite connection stays
 * open for the object's whole life, whereas the program's files are opened and closed again by
 * each operation that needs them. The exception is the browse session, which holds them from
 * OpenBrowse to CloseBrowse.
 */
#include "bench/db_vs_sqlite/referee_database.h"

#include <cstdio>
#include <stdexcept>

#include "bench/db_vs_sqlite/character_rows.h"
#include "bench/db_vs_sqlite/sync_counting_vfs.h"
#include "bench/support/browse_program.h"
#include "browse/browse_search.h"
#include "characters/character_record.h"
#include "characters/database.h"
#include "characters/database_check.h"
#include "characters/rebuild_indexes.h"
#include "cli/command_engine.h"
#include "cli/commands.h"
#include "cli/database_files.h"
#include "db/data_file.h"
#include "opening/screen_open_decisions.h"
#include "os/posix_file_system.h"

namespace bench {
namespace {

// Above the 1 to 20 that CharacterOfRow gives, so neither level search can stop early at a match.
constexpr int kNoSuchLevel = 99;

characters::CharacterRecord CharacterOfRow(std::int64_t n) {
  const RowKeys keys = KeysOfRow(n);
  characters::CharacterRecord record = characters::NewCharacter();
  record.Name.Assign(keys[0]);
  record.Race.Assign(keys[1]);
  record.Class.Assign(keys[2]);
  record.PCStatus.Assign(keys[3]);
  // Runs through 1 to 20: row 1 gets level 2, row 19 gets 20 and row 20 gets 1.
  record.Level = static_cast<std::uint8_t>(1 + n % 20);
  record.Gear[0].Assign("Rope, 50'");
  return record;
}

// Adds the records to the data file alone and builds the indexes afterwards in one go. The
// database is closed before returning, so that later operations can open it by name.
void MakeOurs(const std::string& name, std::int64_t rows) {
  cli::CommandEngine command;
  db::Engine& engine = command.engine();
  characters::Database database;
  std::string message;
  if (cli::OpenForWriting(engine, database, name, true, true, message) != cli::WriteAccess::kOpen) {
    throw std::runtime_error("cannot make " + name + ": " + message);
  }
  for (std::int64_t n = 1; n <= rows; ++n) {
    std::int32_t rec_no = 0;
    db::AddRec(engine, database.CharacterFile, rec_no, characters::EncodeRecord(CharacterOfRow(n)));
  }
  characters::BuildIndexesAnew(engine, database);
  characters::CloseDatabase(engine, database);
}

void Execute(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // The text belongs to SQLite, so it is copied before it is freed and the copy goes into the
    // exception.
    const std::string message = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error(std::string(sql) + ": " + message);
  }
}

}  // namespace

RefereeDatabase::RefereeDatabase(std::int64_t rows) {
  MakeOurs(name_, rows);
  if (sqlite3_open_v2("camp.db", &sqlite_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      SyncCountingVfsName()) != SQLITE_OK) {
    throw std::runtime_error("cannot open camp.db");
  }
  // SQLite cannot change to or from WAL inside a transaction, so this comes before BEGIN.
  Execute(sqlite_, "PRAGMA journal_mode=WAL");
  Execute(sqlite_, "PRAGMA synchronous=FULL");
  Execute(sqlite_,
          "CREATE TABLE characters(id INTEGER PRIMARY KEY, name TEXT NOT NULL, race TEXT NOT "
          "NULL, class TEXT NOT NULL, status TEXT NOT NULL, level INTEGER NOT NULL, data BLOB "
          "NOT NULL)");
  Execute(sqlite_, "CREATE UNIQUE INDEX by_name ON characters(name)");
  Execute(sqlite_, "CREATE INDEX by_race ON characters(race)");
  Execute(sqlite_, "CREATE INDEX by_class ON characters(class)");
  Execute(sqlite_, "CREATE INDEX by_status ON characters(status)");
  // One transaction holds all the inserts; without it each row would be a commit of its own, with
  // a sync under synchronous=FULL.
  Execute(sqlite_, "BEGIN");
  Statement insert(sqlite_,
                   "INSERT INTO characters(name, race, class, status, level, data) "
                   "VALUES(?, ?, ?, ?, ?, ?)");
  for (std::int64_t n = 1; n <= rows; ++n) {
    const characters::CharacterRecord record = CharacterOfRow(n);
    const RowKeys keys = KeysOfRow(n);
    for (int k = 0; k < kKeyCount; ++k) {
      // SQLite numbers parameters from 1, so keys 0 to 3 go to parameters 1 to 4, and level and
      // data follow as 5 and 6. SQLITE_TRANSIENT makes SQLite copy the bytes, which live only for
      // this pass of the loop.
      sqlite3_bind_text(insert.get(), k + 1, keys[k].data(), static_cast<int>(keys[k].size()),
                        SQLITE_TRANSIENT);
    }
    sqlite3_bind_int(insert.get(), 5, record.Level);
    const characters::RecordBytes bytes = characters::EncodeRecord(record);
    sqlite3_bind_blob(insert.get(), 6, bytes.data(), static_cast<int>(bytes.size()),
                      SQLITE_TRANSIENT);
    insert.Step();
    insert.Reset();
  }
  Execute(sqlite_, "COMMIT");
  // Moves the rows from the log into camp.db and cuts the log to zero length, so later reads do
  // not have to go through a log holding the whole load.
  Execute(sqlite_, "PRAGMA wal_checkpoint(TRUNCATE)");
}

RefereeDatabase::~RefereeDatabase() {
  if (browse_) CloseBrowse();
  sqlite3_close(sqlite_);
}

void RefereeDatabase::OpenBrowse() {
  browse_ = std::make_unique<BrowseProgram>();
  if (!opening::OpenDatabase(browse_->program.interface, browse_->program.engine,
                             browse_->program.database, name_)) {
    throw std::runtime_error("cannot open " + name_);
  }
}

// Needs OpenBrowse first, since it searches through the context of the open browse_.
bool RefereeDatabase::SearchLevel() {
  browse::BrowseState search;
  search.SearchType = 'L';
  search.SearchText = std::to_string(kNoSuchLevel);
  search.LevelMode = 'G';
  return browse::FindFirst(browse_->context, search);
}

void RefereeDatabase::CloseBrowse() {
  // The engine and the database are members of the browse program, so the database is closed
  // before reset() destroys them.
  characters::CloseDatabase(browse_->program.engine, browse_->program.database);
  browse_.reset();
}

// No index covers level, so SQLite has to go through the table. LIMIT 1 does not shorten that, as
// no row qualifies.
bool RefereeDatabase::ScanLevelInSqlite() {
  Statement scan(sqlite_, "SELECT data FROM characters WHERE level >= ? LIMIT 1");
  sqlite3_bind_int(scan.get(), 1, kNoSuchLevel);
  return scan.Step();
}

bool RefereeDatabase::Check() {
  os::PosixFileSystem files;
  return characters::CheckDatabase(files, name_).Sound();
}

bool RefereeDatabase::IntegrityCheckInSqlite() {
  Statement check(sqlite_, "PRAGMA integrity_check");
  return check.Step() &&
         std::string(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) == "ok";
}

bool RefereeDatabase::RebuildCommand() {
  // The command's normal and error output both go to the null device, so only its status is used.
  std::FILE* sink = std::fopen("/dev/null", "w");
  const int status = cli::RunRebuild(name_, cli::Output{sink, sink});
  std::fclose(sink);
  return status == cli::kStatusSuccess;
}

void RefereeDatabase::ReindexInSqlite() { Execute(sqlite_, "REINDEX characters"); }

std::int64_t RefereeDatabase::ReadDataFile() {
  cli::CommandEngine command;
  db::DataFile file;
  db::OpenFile(command.engine(), file, name_, characters::kCharacterRecordSize);
  std::int64_t records = 0;
  // Every record the scan delivers is counted, with no test for whether it is live.
  db::ScanRecords(command.engine(), file, 1, [&](std::int32_t, std::span<const std::uint8_t> row) {
    for (std::size_t i = 0; i < row.size(); i += 64) checksum_ += row[i];
    ++records;
  });
  db::CloseFile(command.engine(), file);
  return records;
}

}  // namespace bench
