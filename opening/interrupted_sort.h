// A sort rewrites a data file while its old records wait under the name
// <name>.@@@ beside it. When the program is stopped in the middle (killed,
// the power gone), <name>.@@@ holds every character: the data file is
// missing (the new one not begun yet) or may lack some of them (the new one
// half written). Opening that database offers to put the old records back
// instead of creating an empty database over them or opening the half.
#pragma once

#include <string>
#include <string_view>

#include "db/engine.h"
#include "ui/interface.h"

namespace opening {

enum class LeftoverSortCopy {
  kNone,      // no sort copy, or the referee keeps the data file beside it
  kRestored,  // the copy is the data file again and its indexes are rebuilt
  kKept,      // no data file, and the copy stays (declined, or not renamed)
};

// When the sort copy of the data file `data_file_name` exists, tells the
// referee below the name screen and asks " Restore <name>.DAT from
// <name>.@@@? " ("Y" preset). "Y" renames the copy to the data file, in
// place of a half-written one (the directory entry made durable), and
// rebuilds the four indexes from it; the database is left closed. "N" or
// Esc changes nothing. A copy that cannot be renamed back is reported and
// kept. Never deletes or writes over the copy.
LeftoverSortCopy OfferSortCopyRestore(ui::Interface& interface, db::Engine& engine,
                                      const std::string& data_file_name);

}  // namespace opening
