// Sort and extract: the operation menu from which the referee copies the
// characters that meet one criterion into another database and then sorts
// it, or sorts a database in place.
#pragma once

#include <string>

#include "db/engine.h"
#include "ui/interface.h"

namespace sortx {

// Runs the operation menu until Q or Esc. `databaseName` is the data file of
// the database the program had open; the caller has closed it and opens it
// again afterwards. The operations start on it; after an extraction they
// work on the database extracted to for the rest of this call. No file stays
// open between operations. Esc at the target name or at "Extract by:" goes
// back to the menu with nothing opened or created.
void SortAndExtract(ui::Interface& interface, db::Engine& engine, const std::string& databaseName);

}  // namespace sortx
