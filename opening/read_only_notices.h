// The refusals the full-screen program shows before a change to a read-only
// database (read_only.h).
#pragma once

#include "characters/database.h"
#include "ui/interface.h"

namespace opening {

// When the open database is read-only: "<file> is read-only." (or, when
// another program holds it, "<data file> is open in another Sagekeep
// program.") and "Characters can be viewed and listed, not changed.", waits
// for a key and gives true.
// False, showing nothing, when the database can be changed.
bool RefuseChangeIfReadOnly(ui::Interface& interface, const characters::Database& database);

// When an index file of the open database is read-only: "<file> is
// read-only." and "The index files cannot be built again.", waits for a key
// and gives true. False, showing nothing, otherwise.
bool RefuseRebuildIfReadOnly(ui::Interface& interface, const characters::Database& database);

}  // namespace opening
