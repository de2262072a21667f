// A sort rewrites a data file while its old records wait under the name
// <name>.@@@ beside it. When the program is stopped in the middle (killed,
// the power gone) before the new data file has been begun, the data file is
// missing and <name>.@@@ holds every character: opening that database offers
// to put the old records back instead of creating an empty database over
// them.
#pragma once

#include <string>
#include <string_view>

#include "db/engine.h"
#include "ui/terminal.h"

namespace characters {

// The name a data file has while it is being sorted: its directory part and
// base name with ".@@@" ("data/CAMP.DAT" -> "data/CAMP.@@@").
std::string SortCopyNameFor(std::string_view data_file_name);

enum class LeftoverSortCopy {
  kNone,      // the data file exists, or no sort copy is there: nothing done
  kRestored,  // the copy is the data file again and its indexes are rebuilt
  kKept,      // the referee declined, or the copy could not be put back
};

// When the data file `data_file_name` is missing and its sort copy exists,
// tells the referee below the name screen and asks " Restore <name>.DAT from
// <name>.@@@? " ("Y" preset). "Y" renames the copy back (its directory entry
// made durable) and rebuilds the four indexes from it; the database is left
// closed. "N" or Esc changes nothing. A copy that cannot be renamed back is
// reported and kept. Never deletes or writes over the copy.
LeftoverSortCopy OfferSortCopyRestore(ui::Terminal& terminal, db::Engine& engine,
                                      const std::string& data_file_name);

}  // namespace characters
