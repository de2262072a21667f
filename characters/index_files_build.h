// Building the four index files of a character data file from the data file
// alone: the one piece shared by the index rebuild, the sort (which builds
// the indexes of the data file it wrote) and the command line's rebuild.
#pragma once

#include <array>

#include "characters/database.h"
#include "db/data_file.h"
#include "db/engine.h"
#include "db/index_file.h"

namespace characters {

// The indexes to fill, in the order name, race, class, status.
using IndexTargets = std::array<db::IndexFile*, kIndexCount>;

// Reads the character data file `data` once, collects the four keys of
// every live record with its record number (read from the stored bytes,
// stored_fields.h), and builds each index of `indexes` from them bottom-up
// (db::BuildIndexes: the four lists sorted at once), each of which must be
// open and just made empty (MakeIndex with its kIndexDefinitions entry).
// Every index is flushed and durable on return. The result is what adding
// the keys record by record in record-number order gives: of two live
// records with one name key the lower-numbered one has it and the other
// none; equal race, class and status keys are ordered by record number.
// The data file is only read; failures take the engine's fatal path.
void BuildIndexFiles(db::Engine& engine, db::DataFile& data, const IndexTargets& indexes);

}  // namespace characters
