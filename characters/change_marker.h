// The change marker: an empty file <name>.CHG beside the data file that is
// on the disk for as long as the database's files may hold a change that has
// not been flushed whole. It is made durable before the first write after a
// flush and removed once the flush has reached the disk, so a database found
// with it was stopped in the middle of a change (a kill, a power loss, a
// fatal error): its index pages may be torn, and the indexes are built again
// from the data file when it is opened next.
#pragma once

#include <string>
#include <string_view>

#include "characters/database.h"
#include "db/engine.h"

namespace characters {

// The marker's name for the data file `database_name`.
std::string ChangeMarkerName(std::string_view database_name);

bool ChangeMarkerFound(db::FileSystem& files, std::string_view database_name);

// Makes the marker durable unless it already is (database.change_marked).
// A marker that cannot be made is fatal, before anything has been written.
void MarkChangeBegun(db::Engine& engine, Database& database);

// Removes the marker after a flush has reached the disk. A marker that
// cannot be removed only costs a rebuild at the next open, so that failure
// is not reported.
void MarkChangeFlushed(db::Engine& engine, Database& database);

}  // namespace characters
