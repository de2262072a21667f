// Sorting a database physically: its data file is written anew with the
// live records in the chosen order as records 1 ... n (a fresh header, no
// free records), and its four indexes are built anew from it.
#pragma once

#include <optional>
#include <string>

#include "db/engine.h"
#include "ui/interface.h"

namespace sortx {

// Asks "Sort by: (N)ame, (R)ace, (C)lass, (P)CStatus, (L)evel?" (on row 10
// under "Extraction done.  Please select type of sort:" after an
// extraction, else on row 8) until N, R, C, P or L (either case) or Esc.
// The key in capitals, or nothing for Esc.
std::optional<char> ChooseSort(ui::Interface& interface, bool after_extraction);

// Sorts the database of data file `data_file_name` by `key` (see
// sort_orders.h), showing the reading, sorted and writing counts, then the
// sort's result message (waiting for a key unless it is 0).
//
// The old records are never at risk: they are moved to the sort copy
// <name>.@@@ (sort_copy.h) and stay there until the new data file is
// complete and durable; any failure before that (the sort's result not 0, a
// file that cannot be renamed, opened or created, a fatal engine error)
// puts the copy back as the data file, whose old indexes still match it,
// and says so. A sort copy left by an earlier sort is never touched: the
// sort is refused with a message naming it, and so is a database with a
// read-only file ("<file> is read-only." "The database cannot be sorted.").
// The sort's work file is always removed.
void SortDatabase(ui::Interface& interface, db::Engine& engine, const std::string& data_file_name,
                  char key);

}  // namespace sortx
