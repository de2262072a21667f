/*
 * Reads a character record by number after checking the number, and drops it if the slot is freed.
 */
#include "sheet/live_record.h"

#include "characters/character_store.h"
#include "db/data_file.h"

namespace sheet {

std::optional<characters::CharacterRecord> ReadLiveRecord(db::Engine& engine,
                                                          characters::Database& database,
                                                          std::int32_t rec_no) {
  // The range test comes before the read: with TotalRecs 10, numbers 1 to 9 get through.
  if (rec_no < 1 || rec_no >= db::TotalRecs(database.CharacterFile)) return std::nullopt;
  characters::CharacterRecord record = characters::CharacterStore(engine, database).Read(rec_no);
  if (record.RecStatus != 0) return std::nullopt;
  return record;
}

}  // namespace sheet
