// Choosing a database: the name screen, the file chooser, the question
// whether to create a database that does not exist, and the guard that the
// features working on characters start with.
#pragma once

#include <string>
#include <string_view>

#include "characters/database.h"
#include "db/engine.h"
#include "ui/interface.h"

namespace opening {

// Closes the open database, asks for a name and opens (or creates) that
// database. The referee types up to 8 characters at "Enter name of
// database:"; blanks around them are dropped. An empty entry, or one that
// names only a directory ("..", "data/"), lists that directory's databases
// in the file chooser, as does a name with "*" or "?"; any extension typed is
// replaced by ".DAT". A name that does not exist is created after " File does
// not exist. Create it? " is answered "Y".
//
// Afterwards either the database is open, or DatabaseOpen is false and
// DatabaseName empty (Esc at the name, "N" or Esc at the question, or a data
// file that could be neither opened nor created). A chooser left without a
// file asks for a name again. The work area (rows 6–25) is left cleared.
void SelectDatabase(ui::Interface& interface, db::Engine& engine, characters::Database& database);

// True when a database is open. While none is, asks " No database selected.
// Choose one now? " ("Y" preset) and runs SelectDatabase on "Y", again and
// again; "N" (or Esc) clears the work area and gives false.
bool EnsureDatabaseOpen(ui::Interface& interface, db::Engine& engine,
                        characters::Database& database);

// The data file name for what was typed at the name prompt: blanks around it
// dropped, "*" for an empty entry or a directory alone, the extension
// replaced by ".DAT".
std::string DataFileNameFor(std::string_view typed);

}  // namespace opening
