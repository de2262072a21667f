// The four form pages of the character sheet, laid over the sheet screens
// (sheet_pages.h) and bound to SheetFields. Each page creates its form,
// runs it from field 1 and releases it; values reach SheetFields field by
// field as fields are left, and whether they reach the record is the
// caller's decision. On return SheetAborted tells whether the page was
// abandoned (Esc: the abandon box was shown and the screen cleared).
#pragma once

#include "sheet/character_context.h"

namespace sheet {

// Page 1, basic information and abilities. Expects its sheet screen on the
// screen already (DrawSheetPage1). While adding, the name must be new: a
// name already in the name index ends the form with a low tone and the
// question "… already exists!  Try again? (Y/N)"; Y runs the page again
// with the values kept, N abandons it (SheetAborted). While adding, entering
// the race or class field offers the loaded list.
void Page1Form(CharacterContext& context);
// Page 2, skills, money and experience, with the experience totals; when
// saved it offers to fold the experience into the starting figure.
void Page2Form(CharacterContext& context);
// Page 3, supplies and gear, with the total weight.
void Page3Form(CharacterContext& context);
// Page 4, weapons, magical items and psionics.
void Page4Form(CharacterContext& context);

}  // namespace sheet
