// The one place where characters are read, added, replaced and deleted, so
// that a record and its four index keys always change together and in the
// same order everywhere (the sheet, the browse, the rebuild, the sort, the
// command line).
//
// Every change (Add, Replace, Delete) first makes the change marker durable
// (change_marker.h) and Flush makes the change durable in the data file, so
// that a confirmed change survives a kill or a power loss; the marker stays
// until the database is settled at close, so that indexes left torn or
// behind by a stop before then are built again at the next open.
// On a read-only database (read_only.h) each of them takes the fatal path
// before anything is written.
//
// Every call works on an open database through the engine: a failure to
// read or write a file is fatal (the engine's fatal path), ordinary outcomes
// (a name not found, a name already present) are returned.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "characters/character_record.h"
#include "characters/database.h"
#include "db/engine.h"

namespace characters {

// A character's four keys in key form (character_keys.h), in the order name,
// race, class, status (the order of Database::Index).
using CharacterKeys = std::array<std::string, kIndexCount>;
CharacterKeys KeysOf(const CharacterRecord& record);

// Calls `visit` for every live record of the character data file `file`
// in record-number order, reading the file in one sequential pass. When
// given, `reached` is first called with the number of every record, live or
// free (a progress count over the whole file).
using RecordVisit = std::function<void(std::int32_t, const CharacterRecord&)>;
void ForEachLiveRecord(db::Engine& engine, db::DataFile& file, const RecordVisit& visit,
                       const std::function<void(std::int32_t)>& reached = nullptr);

class CharacterStore {
 public:
  CharacterStore(db::Engine& engine, Database& database) : engine_(engine), database_(database) {}

  // Record `rec_no` (1 … TotalRecs − 1), live or not.
  CharacterRecord Read(std::int32_t rec_no);

  // The record number under `name` in the name index (the text is put in
  // key form first), or nothing when no character has that name.
  std::optional<std::int32_t> FindName(std::string_view name);

  // Stores `record` as a new record and adds its keys in the order name,
  // race, status, class; returns the new record number. A name already in
  // the name index gets no name key there (the other three are added), so
  // callers that must not store a second character of one name look it up
  // with FindName first.
  std::int32_t Add(const CharacterRecord& record);

  // Writes `record` over record `rec_no`, then, in the order name, race,
  // class, status, replaces each key whose value differs from the one in
  // `old_keys` (the old key is deleted, the new one added); an unchanged
  // key is left alone. A name key that the name index gives to another
  // record (two records of one name) is not this record's and is kept.
  void Replace(std::int32_t rec_no, const CharacterKeys& old_keys, const CharacterRecord& record);

  // Deletes the keys `keys` of record `rec_no` from the name, race, class
  // and status indexes, in that order, then frees the record. A name key
  // that the name index gives to another record is kept, as for Replace.
  void Delete(std::int32_t rec_no, const CharacterKeys& keys);

  // Calls `visit` for every live record in record-number order, and
  // `reached` (when given) for every record before, as ForEachLiveRecord.
  void ForEachLive(const RecordVisit& visit,
                   const std::function<void(std::int32_t)>& reached = nullptr);

  // Makes every change durable at the cost of one sync: the data file is
  // synced, then the name, race, status and class indexes are written back
  // without a sync (SettleChange syncs them, at close).
  void Flush();

 private:
  db::Engine& engine_;
  Database& database_;
};

}  // namespace characters
