// Reading a character by its record number where an index entry or the
// browse names it: the number may be stale (its record freed since, or
// past the end of a data file cut short), and a freed slot must never be
// shown, edited or freed again.
#pragma once

#include <cstdint>
#include <optional>

#include "characters/character_record.h"
#include "characters/database.h"
#include "db/engine.h"

namespace sheet {

// Record `rec_no` of the open database when it is a live character; nothing
// when the slot is free or not a record of the data file (below 1, or at or
// past TotalRecs). Only reads.
std::optional<characters::CharacterRecord> ReadLiveRecord(db::Engine& engine,
                                                          characters::Database& database,
                                                          std::int32_t rec_no);

}  // namespace sheet
