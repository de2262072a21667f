/*
 * Turns the read-only state of a database into a yes or no for the caller, with a notice on yes.
 * Both checks ask for the name of a read-only file and take an empty name as leave to go on.
 */
#include "opening/read_only_notices.h"

#include "characters/read_only.h"
#include "opening/open_notices.h"

namespace opening {

namespace {

// Why the database cannot be changed: another program holds it, or `file`
// is read-only.
void Refuse(ui::Interface& interface, const characters::Database& database, const std::string& file,
            std::string_view consequence) {
  // Being held elsewhere only picks the wording, and `file` then goes unused; whether to refuse
  // was settled by the caller.
  if (database.HeldElsewhere) {
    ShowHeldElsewhere(interface, database.DatabaseName, consequence);
  } else {
    ShowReadOnly(interface, file, consequence);
  }
}

}  // namespace

bool RefuseChangeIfReadOnly(ui::Interface& interface, const characters::Database& database) {
  const std::string file = characters::ReadOnlyFile(database);
  if (file.empty()) return false;
  Refuse(interface, database, file, "Characters can be viewed and listed, not changed.");
  return true;
}

// Looks at the index files alone, since a rebuild writes those from the data file.
bool RefuseRebuildIfReadOnly(ui::Interface& interface, const characters::Database& database) {
  const std::string file = characters::ReadOnlyIndexFile(database);
  if (file.empty()) return false;
  Refuse(interface, database, file, "The index files cannot be built again.");
  return true;
}

}  // namespace opening
