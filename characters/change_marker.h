// The change marker: a one-byte file <name>.CHG beside the data file that
// reads "1" for as long as the database's files may hold a change that has
// not been flushed whole. The "1" is made durable before the first write
// after a flush and turns back to "0" once the flush has reached the disk,
// so a database found with "1" was stopped in the middle of a change (a
// kill, a power loss, a fatal error): its index pages may be torn, and the
// indexes are built again from the data file when it is opened next. The
// file stays once made: overwriting its byte costs one data sync, where
// creating and removing a file would each cost a directory sync.
#pragma once

#include <string>
#include <string_view>

#include "characters/database.h"
#include "db/engine.h"

namespace characters {

// The marker's name for the data file `database_name`.
std::string ChangeMarkerName(std::string_view database_name);

// True when the marker reads "1" (a missing or empty marker: a settled
// database).
bool ChangeMarkerFound(os::FileSystem& files, std::string_view database_name);

// Makes the "1" durable unless it already is (database.change_marked),
// making the marker file when there is none. A marker that cannot be
// written is fatal, before anything of the change has been written.
void MarkChangeBegun(db::Engine& engine, Database& database);

// Sets the marker back to "0" after a flush has reached the disk. A marker
// that cannot be written only costs a rebuild at the next open, so that
// failure is not reported.
void MarkChangeFlushed(db::Engine& engine, Database& database);

}  // namespace characters
