// The start of a new character: optionally rolled ability scores, and every
// other sheet field cleared.
#pragma once

#include "characters/sheet_values.h"
#include "os/random_source.h"
#include "ui/interface.h"

namespace sheet {

// Asks "Do you want to automatically generate your character?" (Y or N; any
// other key sounds the error tone). Y rolls Strength and the nine abilities
// Intelligence … Will, each 8–18, Renown 0, shows them in page 1's ability
// column and asks "Are these rolls okay?" until Y keeps them (N rolls again,
// reseeding the generator from the time of day). N leaves Strength empty and
// the abilities 0. Either way every other field of `values` is cleared and
// PCStatus becomes "NPC". Page 1 is expected on the screen; the cursor is
// left hidden.
void NewCharacterSheet(ui::Interface& interface, os::RandomSource& random,
                       characters::SheetValues& values);

// A sheet with every text empty, every number 0, and PCStatus "NPC".
characters::SheetValues BlankSheet();

}  // namespace sheet
