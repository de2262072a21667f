// What the browse works on: the sheet's parts (terminal, engine, open
// database, record buffer, flags, banner) and the printout of one sheet.
#pragma once

#include <functional>

#include "characters/character_record.h"
#include "sheet/character_context.h"

namespace browse {

struct BrowseContext {
  sheet::CharacterContext& sheet;
  // Prints the character sheet of the record it is given. Empty while the
  // program has no printout: the print command then does nothing.
  std::function<void(const characters::CharacterRecord&)> print_sheet;
};

}  // namespace browse
