// The main menu's " Add a Character " command.
#pragma once

#include "sheet/character_context.h"

namespace sheet {

// Adds characters until the referee declines another: each one is filled in
// through the four sheet pages (optionally from rolled abilities), stored as
// a new record of the open database with its name, race, status and class
// keys, and made durable (data file and the four indexes flushed) before
// "Add another character? (Y/N)" is asked. An abandoned page, no database,
// or a name that exists already adds nothing and ends the command.
// AddingCharacter is set while it runs and clear when it returns.
void AddCharacters(CharacterContext& context);

}  // namespace sheet
