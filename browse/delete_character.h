// The browse's delete command.
#pragma once

#include "browse/browse_state.h"
#include "sheet/sheet_context.h"

namespace browse {

// Asks "Are you SURE that you want to delete <KeyInMemory>?" in a red window
// (after the alarm), taking only Y or N. N returns with nothing changed and
// the character still current. Y looks the name up in the name index
// (CurrentRecNo) and removes the character's four keys and its record, then
// makes the deletion durable (data file and indexes flushed); a name no
// longer in the index removes nothing. Then "* Poof! *" shows on row 11 for
// about two seconds, cut short by a key, which is left unread for the
// browse's command bar; without a key "Your selection?" replaces it.
// KeyInMemory is empty afterwards. A read-only database refuses with a
// notice before the question (characters/read_only.h), changing nothing.
void DeleteCharacter(sheet::SheetContext& context, BrowseState& state);

}  // namespace browse
