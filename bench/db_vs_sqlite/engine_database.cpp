/*
 * Carries out each piece of benchmark work on one data file and four indexes, where every index
 * entry pairs a key with the record number of its row. A change runs through BeginChange, the
 * engine calls and MakeChangeDurable for each row, and Settle closes the batch. The engine reports
 * results in engine_.OK, so a lookup or a walk tests it straight after the call it belongs to. The
 * rebuild and the sort both take their rows from a scan of the data file and pass over rows that
 * are not live.
 */
#include "bench/db_vs_sqlite/engine_database.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "db/external_sort.h"
#include "db/index_bulk_build.h"
#include "db/system_memory.h"

namespace bench {
namespace {

// The order is that of kKeyDefinitions and RowKeys, so one k picks extension, definition, key and
// index alike. Slot 0 must stay the name index, which LookUpNames and WalkInNameOrder use by
// number.
constexpr std::array<const char*, kKeyCount> kIndexExtensions = {".NDX", ".RDX", ".CDX", ".SDX"};
constexpr std::size_t kNameField = 4;  // length byte, then the name

// A row is live only when the four bytes before its name field are all zero.
bool IsLive(std::span<const std::uint8_t> row) {
  return row[0] == 0 && row[1] == 0 && row[2] == 0 && row[3] == 0;
}

// Points into the row without copying, so it is valid only while the row's buffer is. A length
// byte of 5 at offset 4 gives the bytes at offsets 5 to 9.
std::string_view NameIn(const std::uint8_t* row) {
  return {reinterpret_cast<const char*>(row + kNameField + 1), row[kNameField]};
}

}  // namespace

EngineDatabase::EngineDatabase(const std::string& stem, bool durable)
    : stem_(stem), durable_(durable) {
  // Set before StartEngine, so that a failure while starting also ends with this message.
  engine_.ExitProgram = [](int) {
    std::fprintf(stderr, "engine fatal error: see MORVANE.ERR in the work directory\n");
    std::exit(1);
  };
  db::StartEngine(engine_);
  db::MakeFile(engine_, data_, stem_ + ".DAT", kRowSize);
  if (!engine_.OK) {
    std::fprintf(stderr, "cannot create %s.DAT\n", stem_.c_str());
    std::exit(1);
  }
  MakeIndexes();
}

EngineDatabase::~EngineDatabase() {
  for (db::IndexFile& index : indexes_) db::CloseIndex(engine_, index);
  db::CloseFile(engine_, data_);
}

void EngineDatabase::MakeIndexes(db::NewFileDurability durability) {
  for (int k = 0; k < kKeyCount; ++k) {
    db::MakeIndex(engine_, indexes_[k], stem_ + kIndexExtensions[k], kKeyDefinitions[k].length,
                  kKeyDefinitions[k].allow_duplicates, durability);
  }
}

void EngineDatabase::FlushAll() {
  db::FlushFile(engine_, data_);
  for (db::IndexFile& index : indexes_) db::FlushIndex(engine_, index);
}

// Writes the one state byte at offset 0, making the file if Open gives none. Only a newly made
// file needs its directory synced, since otherwise the name is already there.
void EngineDatabase::WriteMarker(std::uint8_t state, bool durable) {
  const std::string name = stem_ + ".CHG";
  os::OpenResult opened = files_.Open(name);
  const bool created = !opened.file;
  if (created) opened = files_.Create(name);
  if (!opened.file) {
    std::fprintf(stderr, "cannot write %s\n", name.c_str());
    std::exit(1);
  }
  const std::array<std::uint8_t, 1> byte = {state};
  opened.file->Write(0, byte);
  if (durable) opened.file->Sync();
  opened.file->Close();
  if (durable && created) files_.SyncDirectoryOf(name);
}

// marked_ limits this to one durable write for each batch: adding 1000 rows writes '1' before the
// first row and nothing for the other 999. Settle clears the flag, so the next batch marks again.
void EngineDatabase::BeginChange() {
  if (!durable_ || marked_) return;
  WriteMarker('1', true);
  marked_ = true;
}

void EngineDatabase::MakeChangeDurable() {
  if (!durable_) return;
  db::FlushFile(engine_, data_);
  for (db::IndexFile& index : indexes_) db::WriteBackIndex(engine_, index);
}

void EngineDatabase::Settle() {
  // The indexes must be flushed before the marker turns to '0', or it could declare them settled
  // while their pages were still unsynced. The '0' itself needs no sync: if it is lost, the marker
  // still says '1', which errs on the careful side.
  FlushAll();
  if (!marked_) return;
  WriteMarker('0', false);
  marked_ = false;
}

void EngineDatabase::AddRows(std::int64_t first, std::int64_t count) {
  for (std::int64_t n = first; n < first + count; ++n) {
    BeginChange();
    std::int32_t rec_no = 0;
    db::AddRec(engine_, data_, rec_no, RowBytes(n));
    RowKeys keys = KeysOfRow(n);
    for (int k = 0; k < kKeyCount; ++k) db::AddKey(engine_, indexes_[k], rec_no, keys[k]);
    MakeChangeDurable();
  }
  Settle();
}

std::int64_t EngineDatabase::LookUpNames(const std::vector<std::string>& names) {
  std::vector<std::uint8_t> row(kRowSize);
  std::int64_t found = 0;
  // Each name is copied, so the caller's list stays as it was whatever FindKey does with its key
  // argument.
  for (std::string name : names) {
    std::int32_t rec_no = 0;
    db::FindKey(engine_, indexes_[0], rec_no, name);
    if (!engine_.OK) continue;
    db::GetRec(engine_, data_, rec_no, row);
    ++found;
  }
  return found;
}

std::int64_t EngineDatabase::WalkInNameOrder() {
  std::vector<std::uint8_t> row(kRowSize);
  std::int64_t rows = 0;
  db::IndexFile& names = indexes_[0];
  db::ResetKeyPosition(names);
  std::string key;
  std::int32_t rec_no = 0;
  // OK is tested right after each NextKey, so what GetRec leaves in it does not end the walk.
  for (db::NextKey(engine_, names, rec_no, key); engine_.OK;
       db::NextKey(engine_, names, rec_no, key)) {
    db::GetRec(engine_, data_, rec_no, row);
    ++rows;
  }
  return rows;
}

void EngineDatabase::RebuildIndexes() {
  // The same IndexFile objects and file names are used again by MakeIndexes, so they are closed
  // first.
  for (db::IndexFile& index : indexes_) db::CloseIndex(engine_, index);
  // As the program's rebuild: new files durable once built, then one
  // directory sync for their names (the program's renames).
  MakeIndexes(db::NewFileDurability::kAtFirstFlush);
  std::vector<db::IndexBuild> builds(kKeyCount);
  for (int k = 0; k < kKeyCount; ++k) builds[k].index = &indexes_[k];
  // One scan fills the entry lists of all four indexes, which stay in memory until BuildIndexes
  // takes them over.
  db::ScanRecords(engine_, data_, 1,
                  [&builds](std::int32_t rec_no, std::span<const std::uint8_t> row) {
                    if (!IsLive(row)) return;
                    RowKeys keys = KeysInRow(row);
                    for (int k = 0; k < kKeyCount; ++k) {
                      builds[k].entries.emplace_back(std::move(keys[k]), rec_no);
                    }
                  });
  db::BuildIndexes(engine_, std::move(builds));
  files_.SyncDirectoryOf(stem_ + kIndexExtensions[0]);
}

std::int64_t EngineDatabase::ReadDataFile() {
  std::int64_t sum = 0;
  db::ScanRecords(engine_, data_, 1, [&sum](std::int32_t, std::span<const std::uint8_t> row) {
    // Reads one byte in 64: a row of 3350 bytes adds those at offsets 0, 64, ... 3328, which is 53
    // bytes.
    for (std::size_t i = 0; i < row.size(); i += 64) sum += row[i];
  });
  return sum;
}

// SortItems drives the three callbacks: feed hands in the rows, less orders them, and take writes
// them to the .SRT file.
std::int64_t EngineDatabase::SortByName(std::int64_t limit) {
  db::ExternalSort sort(files_, db::SystemAvailableMemory);
  db::DataFile sorted;
  std::int64_t written = 0;
  std::vector<std::uint8_t> row(kRowSize);
  // Fed from one chunked scan, as the program's sort feeds its records.
  const auto feed = [&] {
    std::int64_t fed = 0;
    db::ScanRecordRange(engine_, data_, 1, db::TotalRecs(data_) - 1, db::ScanOrder::kRising,
                        [&](std::int32_t, std::span<const std::uint8_t> bytes) {
                          if (!IsLive(bytes)) return true;
                          sort.FeedItem(bytes.data());
                          // Returning false ends the scan. With a limit of 3 the third live row is
                          // fed and then stops it, while rows that are not live are skipped
                          // uncounted.
                          return ++fed < limit;
                        });
  };
  const auto less = [](const std::uint8_t* a, const std::uint8_t* b) {
    return NameIn(a) < NameIn(b);
  };
  const auto take = [&] {
    db::MakeFile(engine_, sorted, stem_ + ".SRT", kRowSize);
    while (!sort.AllTaken()) {
      sort.TakeItem(row.data());
      std::int32_t rec_no = 0;
      db::AddRec(engine_, sorted, rec_no, row);
      ++written;
    }
    db::FlushFile(engine_, sorted);
    db::CloseFile(engine_, sorted);
  };
  const std::int16_t result = sort.SortItems(static_cast<std::int16_t>(kRowSize), feed, less, take);
  if (result != db::kSortDone) {
    std::fprintf(stderr, "external sort failed with result %d\n", result);
    return 0;
  }
  return written;
}

// Row numbers serve directly as record numbers, so this relies on rows having been added in order
// from 1 to a new file. The keys are taken from the stored row, which must therefore be read
// before DeleteRec.
void EngineDatabase::DeleteRows(const std::vector<std::int64_t>& rows) {
  std::vector<std::uint8_t> row(kRowSize);
  for (std::int64_t number : rows) {
    BeginChange();
    const auto rec_no = static_cast<std::int32_t>(number);
    db::GetRec(engine_, data_, rec_no, row);
    RowKeys keys = KeysInRow(row);
    for (int k = 0; k < kKeyCount; ++k) {
      // A fresh copy for each index, because DeleteKey takes a variable and rec_no must stay the
      // same for the other indexes and for DeleteRec.
      std::int32_t removed = rec_no;
      db::DeleteKey(engine_, indexes_[k], removed, keys[k]);
    }
    db::DeleteRec(engine_, data_, rec_no);
    MakeChangeDurable();
  }
  Settle();
}

}  // namespace bench
