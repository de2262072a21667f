// The main menu's " Edit/Delete/Print Character " command.
#pragma once

#include "browse/browse_context.h"

namespace browse {

// Makes sure a database is open (declining returns at once), then asks how
// to search (name, race, level, class, status) and for what, and makes the
// first matching character current. The command bar then steps to the next
// (Down) or previous (Up) match, edits (E), views (V), deletes (D) or prints
// (P) the current character, starts a new search (S) or leaves (Q). After an
// end of the database or a deletion there is no current character, and
// E, V, D and P say so. A failed search offers to search again. On a
// read-only database E and D show a notice and change nothing.
void SearchAndBrowse(const BrowseContext& context);

}  // namespace browse
