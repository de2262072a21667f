// The main menu's " List Characters " command.
#pragma once

#include "sheet/character_context.h"

namespace browse {

// Makes sure a database is open (declining returns at once), then lists
// every live character of it, one 79-column line each (name, race, class,
// status, level) in record-number order, forward from the first record or
// backward from the last as the referee chooses, in alternating light cyan
// and yellow. Every 19 lines it stops: Q leaves at once, PgUp goes back 38
// records (resuming 37 earlier, or at the first record), any other key goes
// on. After the last record it shows the number of live characters and asks
// whether to list again.
void ListCharacters(sheet::CharacterContext& context);

// The listing line of `record`: Name in 31 columns, Race in 21, Class in 18,
// PCStatus in 4 (left-aligned), Level right-aligned in 5.
std::string ListingLine(const characters::CharacterRecord& record);

}  // namespace browse
