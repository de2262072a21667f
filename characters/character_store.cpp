#include "characters/character_store.h"

#include "characters/change_marker.h"
#include "characters/character_keys.h"
#include "characters/read_only.h"
#include "characters/stored_fields.h"
#include "db/data_file.h"
#include "db/error_codes.h"
#include "db/fatal_error.h"
#include "db/index_file.h"

namespace characters {
namespace {

constexpr int kName = 0, kRace = 1, kClass = 2, kStatus = 3;

// True when removing `key` from index `k` takes record `rec_no`'s entry.
// The race, class and status indexes remove by key and record number; the
// name index holds each name once and removes by name alone, so a record
// sharing its name with another (an earlier release could store two) has no
// name key of its own there, and removing "its" key would take the other's.
bool OwnsKey(db::Engine& engine, Database& database, int k, std::string key, std::int32_t rec_no) {
  if (k != kName) return true;
  std::int32_t found = 0;
  db::FindKey(engine, database.NameIndex, found, key);
  return engine.OK && found == rec_no;
}

}  // namespace

CharacterKeys KeysOf(const CharacterRecord& record) {
  return {NameKey(record), RaceKey(record), ClassKey(record), StatusKey(record)};
}

CharacterRecord CharacterStore::Read(std::int32_t rec_no) {
  RecordBytes bytes{};
  db::GetRec(engine_, database_.CharacterFile, rec_no, bytes);
  return DecodeRecord(bytes);
}

std::optional<std::int32_t> CharacterStore::FindName(std::string_view name) {
  std::int32_t rec_no = 0;
  std::string key = KeyForm(name, kNameKeyLength);
  db::FindKey(engine_, database_.NameIndex, rec_no, key);
  if (!engine_.OK) return std::nullopt;
  return rec_no;
}

std::int32_t CharacterStore::Add(const CharacterRecord& record) {
  RequireWritable(engine_, database_);
  MarkChangeBegun(engine_, database_);
  std::int32_t rec_no = 0;
  db::AddRec(engine_, database_.CharacterFile, rec_no, EncodeRecord(record));
  CharacterKeys keys = KeysOf(record);
  for (int k : {kName, kRace, kStatus, kClass}) {
    db::AddKey(engine_, database_.Index(k), rec_no, keys[k]);
  }
  return rec_no;
}

void CharacterStore::Replace(std::int32_t rec_no, const CharacterKeys& old_keys,
                             const CharacterRecord& record) {
  RequireWritable(engine_, database_);
  MarkChangeBegun(engine_, database_);
  db::PutRec(engine_, database_.CharacterFile, rec_no, EncodeRecord(record));
  const CharacterKeys new_keys = KeysOf(record);
  for (int k = 0; k < kIndexCount; ++k) {
    if (old_keys[k] == new_keys[k]) continue;
    std::int32_t deleted = rec_no;
    std::string old_key = old_keys[k];
    std::string new_key = new_keys[k];
    if (OwnsKey(engine_, database_, k, old_key, rec_no)) {
      db::DeleteKey(engine_, database_.Index(k), deleted, old_key);
    }
    db::AddKey(engine_, database_.Index(k), rec_no, new_key);
  }
}

void CharacterStore::Delete(std::int32_t rec_no, const CharacterKeys& keys) {
  RequireWritable(engine_, database_);
  MarkChangeBegun(engine_, database_);
  for (int k = 0; k < kIndexCount; ++k) {
    std::int32_t deleted = rec_no;
    std::string key = keys[k];
    if (OwnsKey(engine_, database_, k, key, rec_no)) {
      db::DeleteKey(engine_, database_.Index(k), deleted, key);
    }
  }
  db::DeleteRec(engine_, database_.CharacterFile, rec_no);
}

void ForEachLiveRecord(db::Engine& engine, db::DataFile& file, const RecordVisit& visit,
                       const std::function<void(std::int32_t)>& reached) {
  ForEachLiveStoredRecord(
      engine, file,
      [&visit](std::int32_t rec_no, StoredRecord record) { visit(rec_no, DecodeRecord(record)); },
      reached);
}

void CharacterStore::ForEachLive(const RecordVisit& visit,
                                 const std::function<void(std::int32_t)>& reached) {
  ForEachLiveRecord(engine_, database_.CharacterFile, visit, reached);
}

void CharacterStore::Flush() {
  db::FlushFile(engine_, database_.CharacterFile);
  // The change is on the disk: a failure from here on costs only a rebuild
  // of the indexes (the marker stays), and says so.
  engine_.SavedNote = "The change is saved; the indexes are built again at the next open.";
  for (int k : {kName, kRace, kStatus, kClass}) db::WriteBackIndex(engine_, database_.Index(k));
  engine_.SavedNote.clear();
  MarkChangeWhole(database_);
}

}  // namespace characters
