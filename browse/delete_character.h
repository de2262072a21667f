// The browse's delete command.
#pragma once

#include "browse/browse_state.h"
#include "sheet/character_context.h"

namespace browse {

// Asks "Are you SURE that you want to delete <KeyInMemory>?" in a red window
// (after the alarm), taking only Y or N. N returns with nothing changed and
// the character still current. Y acts on the record shown, CurrentRecNo,
// read again by its number: while it still holds the confirmed name its
// four keys and the record are removed and the deletion made durable (data
// file and indexes flushed), and "* Poof! *" shows on row 11. A slot
// already free removes nothing and shows "* Poof! *" all the same (the
// character is gone); a record that holds another name now removes nothing
// and shows "Changed! Nothing deleted." with the error tone. The message
// stays about two seconds, cut short by a key, which is left unread for the
// browse's command bar; without a key "Your selection?" replaces it.
// KeyInMemory is empty afterwards. A read-only database refuses with a
// notice before the question (characters/read_only.h), changing nothing.
void DeleteCharacter(sheet::CharacterContext& context, BrowseState& state);

}  // namespace browse
