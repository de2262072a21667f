// Rebuilding the four indexes of a database from its data file.
#pragma once

#include <cstdint>

#include "characters/database.h"
#include "db/engine.h"

namespace characters {

// Builds the four indexes again from the data file of `database` (which must
// be open, with DatabaseName and IndexFileNames set: the change marker lies
// beside DatabaseName; its indexes may be open or not), without
// a screen: the keys of every live record, in one pass over records
// 1 … TotalRecs − 1 (free records, RecStatus not 0, are skipped), go into new
// index files under temporary names (<index name>.NEW), built bottom-up
// (BuildIndexFiles), each complete and durable before any old index is
// touched. Then, under the change marker, the new files are renamed over the
// old ones, the directory is made durable, and the new indexes are opened.
// An interruption before the renames leaves the old indexes; one during them
// leaves the marker, so the next open builds them again; a fatal error while
// the new files are built removes them. Of two records with
// one name key the lower-numbered one has it, the other none; its other keys
// are there. The data file is only read. A read-only index file is fatal
// before anything is written.
void BuildIndexesAnew(db::Engine& engine, Database& database);

// Before a rebuild, when the check of the data file (database_check.h) finds
// any and the data file can be written: cuts off the bytes of a record whose
// append was cut short at the end of the file, and puts on the free chain
// the records marked free that the chain lost (a delete or a reusing add cut
// short) and the record slots of zero bytes (an append cut short). The data
// file of `database` is open again afterwards. Under a Change (change.h).
// The number of empty slots freed.
std::int32_t MendDataFile(db::Engine& engine, Database& database);

}  // namespace characters
