// Read-only databases: a database with a data file or an index file that the
// file system lets this program read but not write (no write permission, a
// read-only disk). Such a database opens for searching, viewing, listing and
// printing; nothing is ever written to any of its files, not even at close.
// Adding, editing and deleting characters are refused before anything is
// written, and so is building the indexes again while an index file is
// read-only.
#pragma once

#include <string>
#include <string_view>

#include "characters/database.h"
#include "db/engine.h"
#include "os/file_system.h"

namespace characters {

// The first of the open files (data file, then the name, race, class and
// status indexes) that is read-only; empty when none is.
std::string ReadOnlyFile(const Database& database);

// The first open index file that is read-only; empty when none is (the
// indexes can then be built again, even beside a read-only data file).
std::string ReadOnlyIndexFile(const Database& database);

// The first of the five files of the database `database_name` that exists
// but cannot be opened for writing; empty when none. For checks made while
// the database is closed (the sort) or not yet open (a repair).
std::string ReadOnlyFileOnDisk(os::FileSystem& files, std::string_view database_name);

// The last guard before a change to the characters is written: when the
// database is read-only, the fatal path (code 5, naming the file) before
// anything, the change marker included, has been written.
void RequireWritable(db::Engine& engine, Database& database);

// The same guard before the index files are built again: fatal when an
// index file is read-only (a read-only data file is only read).
void RequireWritableIndexes(db::Engine& engine, Database& database);

}  // namespace characters
