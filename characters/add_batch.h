// A run of new characters that is stored whole or not at all (an import):
// the change marker is raised before the first record is written, and a
// fatal failure on the way takes every record of the run back before the
// program ends; so is a run left without Commit (an ordinary failure that
// the caller saw). The data file is cut back to its length before the run,
// its header and the free records the run reused are written back as they
// were, and the four indexes are built again from it, so the database holds
// what it held before. (A kill in the middle leaves the marker, and the next
// open builds the indexes from whatever the data file holds.)
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "characters/change.h"
#include "characters/character_record.h"
#include "characters/character_store.h"
#include "characters/database.h"
#include "db/engine.h"

namespace characters {

// How the run's keys reach the indexes: with each record, or all at once
// when the run is committed, the four indexes then built anew from the data
// file (for a run about as large as the database, much the cheaper).
enum class RunKeys { kWithEachRecord, kBuiltAtCommit };

class AddBatch {
 public:
  // `database` must be open for writing (fatal, before anything is
  // written, when it is read-only). `taken_back` (when given) is told how a
  // failed run ended, just before the program ends: true when it was taken
  // back whole (the database as it was), false when the files could not be
  // put back (the marker stays at "1": the next open mends the database,
  // which may keep some of the run).
  AddBatch(db::Engine& engine, Database& database, std::function<void(bool)> taken_back = nullptr,
           RunKeys keys = RunKeys::kWithEachRecord);
  // A run that was not committed (left on an ordinary failure) is taken
  // back here; then the fatal handler installed before is put back.
  ~AddBatch();
  AddBatch(const AddBatch&) = delete;
  AddBatch& operator=(const AddBatch&) = delete;

  // Stores one character (CharacterStore::Add, or its record alone when the
  // keys are built at commit).
  std::int32_t Add(const CharacterRecord& record);
  // Makes the whole run durable (CharacterStore::Flush); from then on it
  // stays.
  void Commit();

 private:
  void TakeBack();
  void WriteAppends();

  // Records waiting to be appended together (keys built at commit).
  static constexpr std::size_t kAppendBytes = std::size_t{1} << 20;

  db::Engine& engine_;
  Database& database_;
  CharacterStore store_;
  std::function<void(bool)> taken_back_;
  RunKeys keys_;
  std::function<void()> previous_handler_;
  std::optional<Change> change_;  // begun once the fatal handler is in place
  std::int64_t length_before_ = 0;
  RecordBytes header_before_{};
  // The free records the run reused, with the links they held.
  std::vector<std::pair<std::int32_t, std::array<std::uint8_t, 4>>> reused_;
  std::int32_t slots_before_ = 0;
  std::vector<std::uint8_t> appends_;
  int added_ = 0;
  bool committed_ = false;
};

}  // namespace characters
