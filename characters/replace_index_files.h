// Building the four index files of a database anew from its data file, so
// that an interruption at any point leaves complete index files: the new
// ones are written beside the old ones under temporary names, made durable,
// and only then renamed over them one by one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "characters/database.h"
#include "db/engine.h"

namespace characters {

// The name an index file is built under before it replaces `index_name`.
std::string TemporaryIndexName(const std::string& index_name);

// Called now and then with the record number reached and the records in all.
using RebuildProgress = std::function<void(std::int32_t reached, std::int32_t total)>;

// For the open data file of `database` (IndexFileNames set): closes the four
// indexes when they are open, creates them empty under TemporaryIndexName in
// the order name, race, status, class, adds the keys of every live record
// with its record number in one pass over the data file (CharacterStore::
// AddKeys: a name key refused as a duplicate leaves that record without a
// name key), flushes and closes them, renames each over its index file and
// makes the renames durable, then opens the four new indexes. The data file
// is only read. A fatal engine error on the way removes the temporary files
// first, leaving the old index files as they were.
void ReplaceIndexFiles(db::Engine& engine, Database& database, const RebuildProgress& progress);

}  // namespace characters
