// The benchmark's work on the program's own engine: a data file of 3350-byte
// records with the four index files, on real files. Durable mode makes every
// change durable as the program does: a change marker made durable before
// the first change, then per change one sync of the data file with the index
// pages only written back, and at the end of each piece of work (where the
// program closes) the four indexes synced and the marker settled. Otherwise
// the files are flushed once at the end of each piece of work. The
// rebuild builds the indexes bottom-up from one scan, as the program does.
#pragma once

#include <array>
#include <string>

#include "bench/db_vs_sqlite/bench_database.h"
#include "bench/db_vs_sqlite/character_rows.h"
#include "bench/db_vs_sqlite/counting_file_system.h"
#include "db/data_file.h"
#include "db/engine.h"
#include "db/index_file.h"
#include "os/posix_file_system.h"

namespace bench {

class EngineDatabase : public BenchDatabase {
 public:
  // Makes STEM.DAT and its indexes STEM.NDX, .RDX, .CDX, .SDX in the
  // current directory.
  EngineDatabase(const std::string& stem, bool durable);
  ~EngineDatabase() override;

  IoCounts counts() const { return files_.counts(); }
  // Page fetches and page stack hits so far.
  std::uint64_t page_fetches() const { return engine_.Pages.fetches; }
  std::uint64_t page_hits() const { return engine_.Pages.hits; }
  // One sequential read of the data file, the least a rebuild must do;
  // returns a sum over the bytes read.
  std::int64_t ReadDataFile();

  void AddRows(std::int64_t first, std::int64_t count) override;
  std::int64_t LookUpNames(const std::vector<std::string>& names) override;
  std::int64_t WalkInNameOrder() override;
  void RebuildIndexes() override;
  std::int64_t SortByName(std::int64_t limit) override;
  void DeleteRows(const std::vector<std::int64_t>& rows) override;

 private:
  void MakeIndexes(db::NewFileDurability durability = db::NewFileDurability::kAtOnce);
  void FlushAll();
  // The change marker's steps (see the header comment); durable mode only.
  void BeginChange();
  void MakeChangeDurable();
  void Settle();
  void WriteMarker(std::uint8_t state, bool durable);

  os::PosixFileSystem posix_;
  CountingFileSystem files_{posix_};
  db::Engine engine_{files_};
  const std::string stem_;
  const bool durable_;
  db::DataFile data_;
  std::array<db::IndexFile, kKeyCount> indexes_;
  bool marked_ = false;
};

}  // namespace bench
