// The change marker: a one-byte file <name>.CHG beside the data file that
// reads "1" for as long as the index files may not be durable and whole. The
// "1" is made durable before the first write of the first change after the
// database was settled; every change then costs one data sync (the store's
// Flush), its index pages being written but not synced; and the marker turns
// back to "0" only when the database is settled (SettleChange: at close, and
// after a rebuild), once the data file and all four indexes are on the disk.
// A database found with "1" was stopped between (a kill, a power loss, a
// fatal error): its index pages may be torn or lost, and the indexes are
// built again from the data file, which holds every confirmed change, when
// it is opened next. The file stays once made: overwriting its byte costs
// one data sync, where creating and removing a file would each cost a
// directory sync.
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

// Makes a marker reading "0" where there is none (not waited for: a lost
// one is made again); the I/O code. The database's lock (database_lock.h)
// is held on it.
std::int16_t MakeSettledMarker(os::FileSystem& files, std::string_view database_name);

// Called before the first write of a change: makes the "1" durable unless
// it already is (database.change_marked), making the marker file when there
// is none, and notes the change as in progress until MarkChangeWhole. A
// marker that cannot be written is fatal, before anything of the change has
// been written.
void MarkChangeBegun(db::Engine& engine, Database& database);

// Notes that the change begun last is whole on the files: the data file
// synced, the index pages written.
void MarkChangeWhole(Database& database);

// Sets the marker back to "0" without syncing any file: for a change that
// was wholly taken back, its files as they were before it.
// The write's I/O code (0 when written).
std::int16_t ClearChangeMarker(db::Engine& engine, Database& database);

// Settles a marked database: when no change is in progress (nor a Change
// scope, change.h, open) and every file
// is open and trusted (none left by a failure), syncs the data file and the
// name, race, class and status indexes, and only then sets the marker back
// to "0". Otherwise the marker stays and the next open rebuilds the indexes.
// A sync that fails is fatal; the "0" is not waited for, as a settled mark
// lost to a power loss only costs a rebuild at the next open. A "0" that
// cannot be written is noted in database.settle_error.
void SettleChange(db::Engine& engine, Database& database);

}  // namespace characters
