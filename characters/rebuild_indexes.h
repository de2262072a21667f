// Rebuilding the four indexes of the open database from its data file.
#pragma once

#include "characters/database.h"
#include "db/engine.h"
#include "ui/terminal.h"

namespace characters {

// Clears the work area and makes sure a database is open (EnsureDatabaseOpen;
// nothing happens when the referee declines). Then, under the "Summoning
// indexes!" window, re-creates the four index files empty and adds the four
// keys of every live record of the data file with its record number, in one
// pass over records 1 … TotalRecs − 1; free records (RecStatus not 0) are
// skipped. A name key refused as a duplicate leaves that record without a
// name key; its other keys are added. The data file is only read. The
// indexes stay open and are flushed to disk.
void RebuildIndexes(ui::Terminal& terminal, db::Engine& engine, Database& database);

// The rebuild itself, without screen or guard: the four index files of
// `database` (its data file open; IndexFileNames set) are closed if open,
// created anew empty and filled with the keys of every live record as above;
// they are left open and flushed.
void BuildIndexesAnew(db::Engine& engine, Database& database);

}  // namespace characters
