/*
 * Adds a run of records to the data file so that it can be undone as a whole. The constructor
 * notes the file's length and header, and Add notes the link of each old free record before it is
 * reused; together these are enough for TakeBack to restore the file. TakeBack runs from the fatal
 * handler or the destructor unless Commit has set committed_.
 */
#include "characters/add_batch.h"

#include <span>

#include "characters/read_only.h"
#include "characters/rebuild_indexes.h"
#include "db/data_file.h"

namespace characters {

namespace {

// The read-only guard before anything, the marker included, is written.
Database& Writable(db::Engine& engine, Database& database) {
  RequireWritable(engine, database);
  return database;
}

}  // namespace

// database_ is initialised before store_, so the read-only guard runs before the store is built.
AddBatch::AddBatch(db::Engine& engine, Database& database, std::function<void(bool)> taken_back,
                   RunKeys keys)
    : engine_(engine),
      database_(Writable(engine, database)),
      store_(engine, database),
      taken_back_(std::move(taken_back)),
      keys_(keys),
      previous_handler_(engine.FatalHandler) {
  // First of all, so that a failure while the run begins is told too.
  engine.FatalHandler = [this] {
    if (!committed_) TakeBack();
    if (previous_handler_) previous_handler_();
  };
  change_.emplace(engine, database);
  db::DataFile& data = database.CharacterFile;
  // Flushed first, so that the length and header noted next include changes still held in memory.
  db::FlushFile(engine, data);
  length_before_ = data.Handle->Size();
  slots_before_ = db::TotalRecs(data);
  db::GetRec(engine, data, 0, header_before_);
}

AddBatch::~AddBatch() {
  if (!committed_) TakeBack();
  engine_.FatalHandler = previous_handler_;
}

std::int32_t AddBatch::Add(const CharacterRecord& record) {
  db::DataFile& data = database_.CharacterFile;
  const std::int32_t reusable = data.FreeHead;
  // Only slots that existed before the run need their link kept; later ones go when the file is
  // cut. With 10 slots before, numbered 0 to 9, a free head of 7 is noted.
  if (reusable > 0 && reusable < slots_before_) {
    RecordBytes free_record{};
    db::GetRec(engine_, data, reusable, free_record);
    reused_.push_back({reusable, {free_record[0], free_record[1], free_record[2], free_record[3]}});
  }
  // Counted before the write, so that a failure halfway through it still makes TakeBack restore
  // the files.
  ++added_;
  if (keys_ == RunKeys::kWithEachRecord) return store_.Add(record);
  std::int32_t rec_no = 0;
  if (data.FreeHead > 0) {
    db::AddRec(engine_, data, rec_no, EncodeRecord(record));
    return rec_no;
  }
  // Past the free records, the run's records go to the end in large writes.
  rec_no = db::TotalRecs(data) + static_cast<std::int32_t>(appends_.size() / kCharacterRecordSize);
  const RecordBytes bytes = EncodeRecord(record);
  appends_.insert(appends_.end(), bytes.begin(), bytes.end());
  if (appends_.size() >= kAppendBytes) WriteAppends();
  // The record may still be waiting in appends_: with 10 slots in the file and two records
  // waiting, the next one gets number 12.
  return rec_no;
}

void AddBatch::WriteAppends() {
  if (appends_.empty()) return;
  db::AppendRecs(engine_, database_.CharacterFile, appends_);
  // Left in place, these records would be written twice and counted twice in the next record
  // number.
  appends_.clear();
}

void AddBatch::Commit() {
  // A run that added nothing skips the rebuild and only flushes the store.
  if (keys_ == RunKeys::kBuiltAtCommit && added_ > 0) {
    WriteAppends();
    db::FlushFile(engine_, database_.CharacterFile);
    BuildIndexesAnew(engine_, database_);
  } else {
    store_.Flush();
  }
  // Set only after every write has succeeded; a fatal failure above still takes the run back.
  committed_ = true;
  change_->Done();
}

void AddBatch::TakeBack() {
  // Set first because a fatal error in the steps below calls the handler again, which must not
  // start a second TakeBack.
  committed_ = true;  // once only
  if (added_ == 0) {
    // change_ is empty when the failure came while the marker was being raised.
    if (change_) change_->Undone();
    if (taken_back_) taken_back_(true);
    return;
  }
  // The files as the failure left them are dropped unwritten; the data file
  // is put back through a handle of its own.
  database_.CharacterFile.Handle.reset();
  for (int k = 0; k < kIndexCount; ++k) database_.Index(k).File.Handle.reset();
  os::OpenResult opened = engine_.Files.Open(database_.DatabaseName);
  if (!opened.file || length_before_ < 0) {
    if (taken_back_) taken_back_(false);
    return;
  }
  os::File& file = *opened.file;
  bool restored = file.Truncate(length_before_) == 0 && file.Write(0, header_before_).code == 0;
  for (const auto& [rec_no, link] : reused_) {
    restored = restored &&
               file.Write(static_cast<std::int64_t>(rec_no) * kCharacterRecordSize, link).code == 0;
  }
  restored = restored && file.Sync() == 0;
  file.Close();
  if (!restored) {  // the marker stays: the next open rebuilds
    if (taken_back_) taken_back_(false);
    return;
  }
  // A fresh Database has no open Change, so closing it can settle the marker; ChangeMarked must be
  // set, or SettleChange would return at once.
  Database again;
  again.DatabaseName = database_.DatabaseName;
  again.IndexFileNames = database_.IndexFileNames;
  again.ChangeMarked = true;
  db::OpenFile(engine_, again.CharacterFile, again.DatabaseName, kCharacterRecordSize);
  BuildIndexesAnew(engine_, again);
  CloseDatabase(engine_, again);
  if (taken_back_) taken_back_(true);
}

}  // namespace characters
