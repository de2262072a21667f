// " Rebuild Index Files ": the four indexes of the open database built again
// from its data file, under a working window.
#pragma once

#include "characters/database.h"
#include "db/engine.h"
#include "ui/interface.h"

namespace opening {

// Clears the work area and makes sure a database is open (EnsureDatabaseOpen;
// nothing happens when the referee declines), then RebuildIndexFiles; a
// database with a read-only index file is refused with a notice instead.
void RebuildIndexes(ui::Interface& interface, db::Engine& engine, characters::Database& database);

// characters::BuildIndexesAnew under the "Summoning indexes!" window.
void RebuildIndexFiles(ui::Interface& interface, db::Engine& engine,
                       characters::Database& database);

}  // namespace opening
