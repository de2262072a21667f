/*
 * Shows a character sheet one page at a time and lets keys pick the next page. ViewCharacter draws
 * the current page through ShowPage, then feeds upper-cased keys to PageAfter, whose result is
 * either a page number or one of two codes outside the page range.
 */
#include "browse/view_character.h"

#include "browse/centred_text.h"
#include "browse/upper_key.h"
#include "sheet/page_values.h"
#include "sheet/sheet_pages.h"

namespace browse {
namespace {

// Pages count from 1, so 0 and -1 can share the return value with them.
constexpr int kLeave = 0;
constexpr int kIgnored = -1;

// Indexed by page - 1: one entry for each page, in page order.
constexpr const char* kFooters[] = {
    " Press <Q> to Quit or <PgDn> to continue ",
    " <Q> = Quit  <PgUp> = Previous Screen  <PgDn> = Next Page ",
    " <Q> = Quit  <PgUp> = Previous Screen  <PgDn> = Next Page ",
    " <PgUp> = Previous Screen  Other = END ",
};

void ShowPage(sheet::CharacterContext& context, int page) {
  ui::Screen& screen = context.screen();
  const characters::SheetValues& values = context.values();
  const bool view = context.flags.SheetViewMode;
  switch (page) {
    case 1:
      sheet::DrawSheetPage1(screen, view);
      sheet::ShowSheetValues1(screen, values, view);
      break;
    case 2:
      sheet::DrawSheetPage2(screen, view);
      sheet::ShowSheetValues2(screen, values, view);
      break;
    case 3:
      sheet::DrawSheetPage3(screen, view);
      sheet::ShowSheetValues3(screen, values, view);
      break;
    default:
      sheet::DrawSheetPage4(screen, view);
      sheet::ShowSheetValues4(screen, values, view);
      break;
  }
  screen.PutText(2, 25, ui::kWhite, ui::kRed, CentredIn(kFooters[page - 1], 78, kDottedFill));
}

// The page that `key` turns to from `page`, kLeave, or kIgnored.
int PageAfter(int page, ui::Key key) {
  // Tested before the general keys: PgDn on page 4 must give 0, as page + 1 would be 5, past the
  // last entry of kFooters.
  if (page == 4) return key == ui::kPgUp ? 3 : kLeave;
  if (key == 'Q' || key == ui::kEsc) return kLeave;
  if (key == ui::kPgDn) return page + 1;
  if (key == ui::kPgUp && page > 1) return page - 1;
  return kIgnored;
}

}  // namespace

void ViewCharacter(sheet::CharacterContext& context) {
  for (int page = 1; page != kLeave;) {
    ShowPage(context, page);
    // An ignored key only reads another one; the page is not drawn again.
    int next = kIgnored;
    while (next == kIgnored) next = PageAfter(page, UpperKey(context.interface.GetKey()));
    page = next;
  }
  context.screen().ClearArea(1, 1, 80, 25, ui::kWhite, ui::kBlack);
  if (context.draw_banner) context.draw_banner();
}

}  // namespace browse
