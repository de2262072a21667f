// The four pages of the character sheet, one full screen each: the frame,
// the title, the labels, dividers and (while editing) the edit footers. The
// values are written by page_values.h. Every page has a blue background;
// the cursor is not touched.
#pragma once

#include "ui/screen.h"

namespace sheet {

// Page 1, basic information and abilities. It never has a footer; the right
// half of rows 14–24 is left for the edit form's key help.
void DrawSheetPage1(ui::Screen& screen, bool SheetViewMode);
// Page 2, skills, money and experience.
void DrawSheetPage2(ui::Screen& screen, bool SheetViewMode);
// Page 3, supplies and gear.
void DrawSheetPage3(ui::Screen& screen, bool SheetViewMode);
// Page 4, weapons, magical items and psionics.
void DrawSheetPage4(ui::Screen& screen, bool SheetViewMode);

}  // namespace sheet
