// The character's values on the four sheet pages (sheet_pages.h draws the
// pages). While a character is viewed every value is written into its slot;
// while one is edited the forms show the values, and only the computed
// totals of pages 2 and 3 are written here. Values are white on blue.
#pragma once

#include <cstdint>

#include "characters/sheet_values.h"
#include "ui/screen.h"

namespace sheet {

// Each writes its page's values when SheetViewMode is set; ShowSheetValues2
// and ShowSheetValues3 then write their page's total in either mode, and
// leave the cursor hidden. Called right after the page's DrawSheetPage.
void ShowSheetValues1(ui::Screen& screen, const characters::SheetValues& values,
                      bool SheetViewMode);
void ShowSheetValues2(ui::Screen& screen, const characters::SheetValues& values,
                      bool SheetViewMode);
void ShowSheetValues3(ui::Screen& screen, const characters::SheetValues& values,
                      bool SheetViewMode);
void ShowSheetValues4(ui::Screen& screen, const characters::SheetValues& values,
                      bool SheetViewMode);

// Page 2's bonus, rounded, right-aligned in 12 from (64, 22), and total,
// right-aligned in 15 from (61, 24). The cursor is hidden while they are
// written and then shown as it was.
void ShowXPTotals(ui::Screen& screen, const characters::SheetValues& values);
// Page 3's total weight, right-aligned in 8 from (70, 24); the cursor is
// hidden meanwhile.
void ShowWeightTotal(ui::Screen& screen, const characters::SheetValues& values);

}  // namespace sheet
