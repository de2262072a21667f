// Naming and opening a database from the command line.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "characters/database.h"
#include "db/engine.h"

namespace cli {

// "CAMP" and "CAMP.DAT" (any case of the extension) name the data file
// "CAMP.DAT" and "camp.dat"; any other name gets ".DAT" added.
std::string DataFileName(const std::string& argument);

// True when the data file exists (resolved case-insensitively) as anything.
bool DataFileExists(const std::string& data_file_name);

enum class WriteAccess { kOpen, kLocked, kRefused };

// Opens a database for a command that writes it, through the one open path
// (characters/open_policy.h), which takes the lock. With `create` the files
// are made when the data file does not exist yet; an existing one is never
// emptied. With `rebuild_indexes` (the rebuild) index files that are
// damaged, missing or disagree with the records are built again; without it
// they refuse the database. What the open mended on its way (a change cut
// short, a data file made afresh) is told on `notices`. kLocked: another
// program has the database open; kRefused: `message` says why (a damaged
// header or index, a sort copy <name>.@@@ waiting to be restored, a file
// that is not a database). Engine failures take the fatal path.
WriteAccess OpenForWriting(db::Engine& engine, characters::Database& database,
                           const std::string& data_file_name, bool create, bool rebuild_indexes,
                           std::string& message, std::FILE* notices = stderr);

// The message for kLocked.
std::string LockedMessage(const std::string& data_file_name);

}  // namespace cli
