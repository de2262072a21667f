#include "characters/stored_fields.h"

#include <algorithm>
#include <string_view>

#include "characters/character_keys.h"
#include "db/error_codes.h"
#include "db/fatal_error.h"

namespace characters {
namespace {

// Where a text field starts (its length byte) and how many characters it
// holds at most.
struct TextField {
  std::size_t at;
  std::size_t room;
};
constexpr TextField kName{4, 30}, kPCStatus{35, 3}, kRace{39, 20}, kClass{161, 17};

// The key of a text field: its characters (a length byte above the room
// reads as the room, as FixedText does) in key form.
std::string KeyOf(StoredRecord bytes, TextField field, std::size_t key_length) {
  const std::size_t length = std::min<std::size_t>(bytes[field.at], field.room);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data() + field.at + 1), length);
  return KeyForm(text, key_length);
}

}  // namespace

CharacterKeys StoredKeys(StoredRecord bytes) {
  return {KeyOf(bytes, kName, kNameKeyLength), KeyOf(bytes, kRace, kRaceKeyLength),
          KeyOf(bytes, kClass, kClassKeyLength), KeyOf(bytes, kPCStatus, kStatusKeyLength)};
}

void ScanStoredRecords(db::Engine& engine, db::DataFile& file, std::int32_t first,
                       std::int32_t last, db::ScanOrder order, const StoredRecordScan& visit) {
  if (file.RecSize != kCharacterRecordSize) {
    db::FailWith(engine, db::kDataRecordSizeDiffers, file, 0);
  }
  db::ScanRecordRange(engine, file, first, last, order,
                      [&visit](std::int32_t rec_no, std::span<const std::uint8_t> bytes) {
                        return visit(rec_no, bytes.first<kCharacterRecordSize>());
                      });
}

void ForEachLiveStoredRecord(db::Engine& engine, db::DataFile& file, const StoredRecordVisit& visit,
                             const std::function<void(std::int32_t)>& reached) {
  ScanStoredRecords(engine, file, 1, db::TotalRecs(file) - 1, db::ScanOrder::kRising,
                    [&visit, &reached](std::int32_t rec_no, StoredRecord record) {
                      if (reached) reached(rec_no);
                      if (IsLiveRecord(record)) visit(rec_no, record);
                      return true;
                    });
}

}  // namespace characters
