/*
 * Writes a character's values into the blanks that the sheet page drawings leave for them.
 * Positions are fixed screen cells that must agree with the label tables in sheet_pages.cpp, and
 * the page must be drawn first, since drawing it would wipe the values. In view mode whole pages
 * are filled in; in edit mode just the computed totals of pages 2 and 3 appear. Those totals have
 * their own functions, which put the cursor back afterwards, so they can also be refreshed during
 * editing.
 */
#include "sheet/page_values.h"

#include <array>
#include <string_view>

#include "printout/sheet_format.h"
#include "printout/sheet_totals.h"
#include "sheet/ability_scores.h"

namespace sheet {
namespace {

void Put(ui::Screen& screen, int x, int y, std::string_view text) {
  screen.PutText(x, y, ui::kWhite, ui::kBlue, text);
}

// Writes the cells while the cursor is hidden, then shows it as it was.
template <class Write>
void WithCursorHidden(ui::Screen& screen, Write write) {
  const ui::Cursor cursor = screen.cursor();
  screen.HideCursor();
  write();
  screen.set_cursor(cursor);
}

// Texts one per row, from row `first_row` down, at column `x`.
template <std::size_t N>
void PutLines(ui::Screen& screen, int x, int first_row, const std::array<std::string, N>& lines) {
  for (std::size_t i = 0; i < N; ++i) Put(screen, x, first_row + static_cast<int>(i), lines[i]);
}

}  // namespace

void ShowXPTotals(ui::Screen& screen, const characters::SheetValues& values) {
  WithCursorHidden(screen, [&] {
    // Column 64 with width 12 and column 61 with width 15 both end at column 75, which lines the
    // bonus up with the total below it.
    Put(screen, 64, 22, printout::WholeNumber(printout::ExperienceBonus(values), 12));
    Put(screen, 61, 24, printout::WholeNumber(printout::ExperienceTotal(values), 15));
  });
}

void ShowWeightTotal(ui::Screen& screen, const characters::SheetValues& values) {
  WithCursorHidden(
      screen, [&] { Put(screen, 70, 24, printout::Decimal(printout::TotalWeight(values), 8)); });
}

void ShowSheetValues1(ui::Screen& screen, const characters::SheetValues& v, bool SheetViewMode) {
  if (!SheetViewMode) return;
  Put(screen, 13, 3, v.Name);
  Put(screen, 13, 4, v.PCStatus);
  Put(screen, 13, 5, v.Race);
  Put(screen, 13, 6, v.Sex);
  Put(screen, 13, 7, v.Age);
  Put(screen, 13, 8, v.Hair);
  Put(screen, 62, 4, v.Eyes);
  Put(screen, 62, 5, v.Height);
  Put(screen, 62, 6, v.Weight);
  Put(screen, 62, 7, v.Skin);
  Put(screen, 62, 8, v.Class);
  Put(screen, 20, 10, printout::Decimal(v.Level));
  Put(screen, 20, 11, v.ArmorClass);
  Put(screen, 20, 12, v.HitBonus);
  Put(screen, 72, 10, v.DamageBonus);
  Put(screen, 72, 11, printout::Decimal(v.MaxHitPoints));
  Put(screen, 72, 12, printout::Decimal(v.TotalHitPoints));
  Put(screen, 21, 14, v.Strength);
  // Strength is written above as stored, while the other scores are numbers. AbilityScores must
  // yield them in the order of the page's labels, from Intelligence on row 15 downwards.
  int row = 15;
  for (const std::uint8_t* score : AbilityScores(v))
    Put(screen, 21, row++, printout::Decimal(*score, 2));
  for (std::size_t i = 0; i < v.Saves.size(); ++i) {
    Put(screen, 29, 14 + static_cast<int>(i), printout::RightAligned(v.Saves[i], 2));
  }
}

void ShowSheetValues2(ui::Screen& screen, const characters::SheetValues& v, bool SheetViewMode) {
  if (SheetViewMode) {
    Put(screen, 27, 3, v.Alignment);
    Put(screen, 27, 4, v.Origin);
    Put(screen, 65, 3, v.SocialStatus);
    Put(screen, 65, 4, v.Deity);
    PutLines(screen, 7, 6, v.Skills);
    Put(screen, 21, 13, v.Vision);
    Put(screen, 21, 14, v.Resistances);
    PutLines(screen, 21, 15, v.Languages);
    // The index picks the row, so the order of Money must match the labels: Money[0] sits beside
    // PP on row 18 and Money[2] beside EP on row 20.
    for (std::size_t i = 0; i < v.Money.size(); ++i) {
      Put(screen, 12, 18 + static_cast<int>(i), printout::Decimal(v.Money[i], 8));
    }
    const std::array<double, 4> experience = {v.StartingXP, v.CombatXP, v.TreasureXP, v.OtherXP};
    for (std::size_t i = 0; i < experience.size(); ++i) {
      Put(screen, 64, 18 + static_cast<int>(i), printout::WholeNumber(experience[i], 12));
    }
    // Goes between the brackets of the "(   %)" label, where columns 51 to 53 are free. A fourth
    // character would overwrite the percent sign.
    Put(screen, 51, 22, printout::Decimal(v.XPBonus));
  }
  // Hidden before the totals are written: ShowXPTotals restores the cursor it finds, so it stays
  // hidden afterwards.
  screen.HideCursor();
  ShowXPTotals(screen, v);
}

void ShowSheetValues3(ui::Screen& screen, const characters::SheetValues& v, bool SheetViewMode) {
  if (SheetViewMode) {
    PutLines(screen, 7, 5, v.Gear);
    for (std::size_t i = 0; i < v.GearWeight.size(); ++i) {
      // Items without a weight leave their cell blank instead of showing 0.
      if (v.GearWeight[i] > 0)
        Put(screen, 74, 5 + static_cast<int>(i), printout::Decimal(v.GearWeight[i], 4));
    }
  }
  screen.HideCursor();
  ShowWeightTotal(screen, v);
}

void ShowSheetValues4(ui::Screen& screen, const characters::SheetValues& v, bool SheetViewMode) {
  if (!SheetViewMode) return;
  // Weapons and damage both start at row 4, so equal indexes share a line.
  PutLines(screen, 6, 4, v.Weapons);
  PutLines(screen, 66, 4, v.WeaponDamage);
  PutLines(screen, 6, 11, v.MagicItems);
  PutLines(screen, 25, 18, v.Psionics);
}

}  // namespace sheet
