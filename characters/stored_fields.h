// The few fields that a scan over every record needs, read straight from a
// stored record's bytes (the layout of character_record.h) instead of
// decoding the whole record: the four index keys, for the rebuild and the
// check, and the level, for the level search. Each gives what the decoded
// record would give.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "characters/character_record.h"
#include "characters/character_store.h"
#include "db/data_file.h"
#include "db/engine.h"

namespace characters {

using StoredRecord = std::span<const std::uint8_t, kCharacterRecordSize>;

// KeysOf(DecodeRecord(bytes)).
CharacterKeys StoredKeys(StoredRecord bytes);

// DecodeRecord(bytes).Level.
inline std::uint8_t StoredLevel(StoredRecord bytes) {
  constexpr std::size_t kLevelAt = 179;
  return bytes[kLevelAt];
}

// db::ScanRecordRange over the character data file `file` (whose record
// size, when it is not the character record's, is error 1003), handing
// `visit` each record's stored bytes, live or free.
using StoredRecordScan = std::function<bool(std::int32_t, StoredRecord)>;
void ScanStoredRecords(db::Engine& engine, db::DataFile& file, std::int32_t first,
                       std::int32_t last, db::ScanOrder order, const StoredRecordScan& visit);

// ForEachLiveRecord (character_store.h) without decoding: `visit` gets the
// stored bytes of every live record.
using StoredRecordVisit = std::function<void(std::int32_t, StoredRecord)>;
void ForEachLiveStoredRecord(db::Engine& engine, db::DataFile& file, const StoredRecordVisit& visit,
                             const std::function<void(std::int32_t)>& reached = nullptr);

}  // namespace characters
