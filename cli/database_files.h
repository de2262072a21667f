// Naming and opening a database from the command line.
#pragma once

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

// Takes the database's lock (characters/database_lock.h) and opens the data
// file and its four index files for a command that writes them. With
// `create` the files are made when the data file does not exist yet; an
// existing one is never emptied. With `indexes` false only the data file is
// opened (the rebuild makes new indexes). kLocked: the full-screen program
// (or another command) has the database open; kRefused: `message` says why
// (a missing index file, a sort copy <name>.@@@ waiting to be restored). Engine failures take the
// fatal path.
WriteAccess OpenForWriting(db::Engine& engine, characters::Database& database,
                           const std::string& data_file_name, bool create, bool indexes,
                           std::string& message);

// The message for kLocked.
std::string LockedMessage(const std::string& data_file_name);

}  // namespace cli
