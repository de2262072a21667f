#include "opening/read_only_notices.h"

#include "characters/read_only.h"
#include "opening/open_notices.h"

namespace opening {

bool RefuseChangeIfReadOnly(ui::Interface& interface, const characters::Database& database) {
  const std::string file = characters::ReadOnlyFile(database);
  if (file.empty()) return false;
  ShowReadOnly(interface, file, "Characters can be viewed and listed, not changed.");
  return true;
}

bool RefuseRebuildIfReadOnly(ui::Interface& interface, const characters::Database& database) {
  const std::string file = characters::ReadOnlyIndexFile(database);
  if (file.empty()) return false;
  ShowReadOnly(interface, file, "The index files cannot be built again.");
  return true;
}

}  // namespace opening
