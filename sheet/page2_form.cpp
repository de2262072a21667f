/*
 * Runs page 2 of the sheet, then offers to fold earned experience into the starting figure.
 * Page2Fields binds 24 fields to the edit values, and the leave hook shows fresh totals after
 * fields 20–24. When RunPageForm returns true, OfferExperienceUpdate shows the totals, asks, and
 * on Y rewrites the experience values in place. The folded figure comes from
 * printout::ExperienceTotal, so it follows the same formula as the printout.
 */
#include <cmath>

#include "printout/sheet_format.h"
#include "printout/sheet_totals.h"
#include "sheet/page_form.h"
#include "sheet/page_values.h"
#include "sheet/sheet_forms.h"
#include "sheet/sheet_pages.h"
#include "sheet/wait_any_key.h"
#include "ui/tones.h"

namespace sheet {
namespace {

constexpr int kPage2Fields = 24;
constexpr int kFirstExperienceField = 20;
// The range of the starting experience field.
constexpr double kLowestStartingXP = -1000000;
constexpr double kHighestStartingXP = 100000000000.0;

std::vector<FieldSpec> Page2Fields(characters::SheetValues& v) {
  std::vector<FieldSpec> fields = {
      {.id = 1,
       .x = 27,
       .y = 3,
       .up = 24,
       .down = 2,
       .left = 3,
       .right = 3,
       .variable = &v.Alignment,
       .picture = Stars(18, '!'),
       .rules = kE},
      {.id = 2,
       .x = 27,
       .y = 4,
       .up = 1,
       .down = 3,
       .left = 4,
       .right = 4,
       .variable = &v.Origin,
       .picture = Stars(18, '!'),
       .rules = kE},
      {.id = 3,
       .x = 65,
       .y = 3,
       .up = 2,
       .down = 4,
       .left = 1,
       .right = 1,
       .variable = &v.SocialStatus,
       .picture = Stars(13, '!'),
       .rules = kE},
      {.id = 4,
       .x = 65,
       .y = 4,
       .up = 3,
       .down = 5,
       .left = 2,
       .right = 2,
       .variable = &v.Deity,
       .picture = Stars(14),
       .rules = kE},
  };
  // Fields 5–14: the skill lines, then the characteristics, in reading
  // order.
  const auto add_line = [&](int x, int y, std::string* variable, int width) {
    // The number comes from the list's size, so the lines must be added in order after the four
    // above: the first gets 5. Fields from 15 on have fixed numbers, so a change of kSkillLines
    // means renumbering them.
    FieldSpec line{.id = static_cast<int>(fields.size()) + 1,
                   .x = x,
                   .y = y,
                   .variable = variable,
                   .picture = Stars(width),
                   .rules = kE};
    LinkInReadingOrder(line, kPage2Fields);
    fields.push_back(line);
  };
  for (int line = 0; line < characters::kSkillLines; ++line) {
    add_line(7, 6 + line, &v.Skills[static_cast<std::size_t>(line)], 70);
  }
  std::string* const characteristics[] = {&v.Vision, &v.Resistances, &v.Languages[0],
                                          &v.Languages[1]};
  for (int line = 0; line < 4; ++line) add_line(21, 13 + line, characteristics[line], 57);
  // Coins and experience share rows 18–22, and left or right crosses between them by five: 15 goes
  // to 20, and 19 to 24.
  for (int coin = 0; coin < characters::kCoinKinds; ++coin) {
    const int id = 15 + coin;
    fields.push_back({.id = id,
                      .x = 12,
                      .y = 18 + coin,
                      .up = id - 1,
                      .down = id + 1,
                      .left = id + 5,
                      .right = id + 5,
                      .variable = &v.Money[static_cast<std::size_t>(coin)],
                      .picture = "########",
                      .max = 100000000,
                      .rules = kE | kR | kF});
  }
  fields.push_back({.id = 20,
                    .x = 64,
                    .y = 18,
                    .up = 19,
                    .down = 21,
                    .left = 15,
                    .right = 15,
                    .variable = &v.StartingXP,
                    .picture = "############",
                    .min = kLowestStartingXP,
                    .max = kHighestStartingXP,
                    .rules = kR | kF});
  double* const earned[] = {&v.CombatXP, &v.TreasureXP, &v.OtherXP};
  for (int kind = 0; kind < 3; ++kind) {
    const int id = 21 + kind;
    fields.push_back({.id = id,
                      .x = 67,
                      .y = 19 + kind,
                      .up = id - 1,
                      .down = id + 1,
                      .left = 16 + kind,
                      .right = 16 + kind,
                      .variable = earned[kind],
                      .picture = "#########",
                      .min = -100000,
                      .max = 1000000000,
                      .rules = kR | kF});
  }
  // Down goes back to field 1, whose up link points here, closing the ring.
  fields.push_back({.id = 24,
                    .x = 51,
                    .y = 22,
                    .up = 23,
                    .down = 1,
                    .left = 19,
                    .right = 19,
                    .variable = &v.XPBonus,
                    .picture = "##",
                    .max = 99,
                    .rules = kR | kF});
  return fields;
}

// "Do you wish to wish to update XPs?": Y folds the experience, bonus
// included, into the starting figure and shows the new figures.
void OfferExperienceUpdate(CharacterContext& context) {
  ui::Interface& interface = context.interface;
  ui::Screen& screen = context.screen();
  characters::SheetValues& v = context.values();
  ShowXPTotals(screen, v);
  const bool opened = interface.OpenWindow(9, 14, 59, 17, ui::kWhite, ui::kRed, 6);
  screen.PutBetween(9, 59, 15, ui::kYellow, ui::kRed, "Do you wish to wish to update XPs?");
  screen.PutBetween(9, 59, 16, ui::kWhite, ui::kRed, "[ (Y)es or (N)o ]");
  // One key settles it: anything but Y counts as no.
  const ui::Key key = interface.GetKey();
  if (key == 'Y' || key == 'y') {
    // Drops the fraction towards zero, keeping the figure whole: 1000 starting, 755 earned and a
    // 10 percent bonus give 1830.5, stored as 1830.
    const double folded = std::trunc(printout::ExperienceTotal(v));
    // These are the limits of field 20, so a folded figure stays within what the form accepts.
    // Testing before the assignments keeps the old values intact on refusal.
    if (folded < kLowestStartingXP || folded > kHighestStartingXP) {
      // Starting experience could not hold it; nothing is changed.
      interface.Play(ui::ErrorTone());
      // Clears inside the frame, which stands on columns 9 and 59 and rows 14 and 17.
      screen.ClearArea(10, 15, 58, 16, ui::kWhite, ui::kRed);
      screen.PutBetween(9, 59, 15, ui::kYellow, ui::kRed, "Total too large - XPs not updated.");
      screen.PutBetween(9, 59, 16, ui::kWhite, ui::kRed, "[ Press any key ]");
      WaitAnyKey(interface);
    } else {
      v.StartingXP = folded;
      // Zeroing the earned figures stops them counting twice at the next fold; XPBonus stays for
      // later earnings.
      v.CombatXP = v.TreasureXP = v.OtherXP = 0;
      // Column 63 lies right of the window, which ends at 59, so closing it cannot bring the old
      // figures back.
      screen.PutText(63, 18, ui::kWhite, ui::kBlue, printout::WholeNumber(v.StartingXP, 13));
      // Rows 19–21 are the earned figures; row 22 is the bonus, which is 0 once they are.
      for (int row = 19; row <= 22; ++row) {
        screen.PutText(63, row, ui::kWhite, ui::kBlue, printout::WholeNumber(0, 13));
      }
    }
  }
  if (opened) interface.CloseWindow();
}

}  // namespace

void Page2Form(CharacterContext& context) {
  characters::SheetValues& v = context.values();
  context.flags.SheetViewMode = false;
  PageForm page(2, Page2Fields(v));
  page.draw = [&] {
    DrawSheetPage2(context.screen(), false);
    ShowXPTotals(context.screen(), v);
  };
  page.leave_hook = [&](int& field, int& refresh) {
    // Fields 20–24 are the ones the totals depend on; leaving others needs no redraw.
    if (field >= kFirstExperienceField) ShowXPTotals(context.screen(), v);
    refresh = forms::kRefreshNone;
  };
  // False from the form skips the offer, so the experience values are not folded.
  if (RunPageForm(context, page)) OfferExperienceUpdate(context);
}

}  // namespace sheet
