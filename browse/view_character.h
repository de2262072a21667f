// The browse's view command: the four sheet pages, read-only.
#pragma once

#include "sheet/character_context.h"

namespace browse {

// Shows the character held in SheetFields on sheet pages 1 to 4, starting
// with page 1; the caller sets SheetViewMode first. Each page's key line on
// row 25 names its keys: Q or Esc leave pages 1–3, PgDn turns to the next
// page, PgUp (pages 2–4) to the previous one; on page 4 every key but PgUp
// leaves. Other keys are ignored. Leaving clears the screen and draws the
// banner.
void ViewCharacter(sheet::CharacterContext& context);

}  // namespace browse
