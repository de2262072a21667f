/*
 * Runs page 4 of the sheet by building its 25 fields over the edit values and handing them to
 * RunPageForm. No hooks are attached, as nothing on the page is computed from its entries.
 */
#include "sheet/page_form.h"
#include "sheet/sheet_forms.h"
#include "sheet/sheet_pages.h"

namespace sheet {
namespace {

constexpr int kWeaponFields = 2 * characters::kWeaponLines;
// Twelve weapon fields, six magical items and seven psionic lines. It must follow those line
// counts, since the second loop indexes Psionics up to it.
constexpr int kPage4Fields = 25;

// Fields 1–12: each weapon (odd numbers) followed by its damage (even
// numbers), rows 4–9, linked as line pairs; fields 13–25: the magical items
// (rows 11–16) and the psionic lines (rows 18–24), in reading order.
std::vector<FieldSpec> Page4Fields(characters::SheetValues& v) {
  std::vector<FieldSpec> fields;
  for (int line = 0; line < characters::kWeaponLines; ++line) {
    const auto i = static_cast<std::size_t>(line);
    const int row = 4 + line;
    fields.push_back({.id = 2 * line + 1,
                      .x = 6,
                      .y = row,
                      .variable = &v.Weapons[i],
                      .picture = Stars(55),
                      .rules = kE});
    fields.push_back({.id = 2 * line + 2,
                      .x = 66,
                      .y = row,
                      .variable = &v.WeaponDamage[i],
                      .picture = Stars(6),
                      .rules = kE});
  }
  // Runs before fields 13–25 are added, so the pair links touch the weapon lines alone.
  for (FieldSpec& field : fields) LinkLinePair(field, kWeaponFields, kPage4Fields);
  for (int id = kWeaponFields + 1; id <= kPage4Fields; ++id) {
    const int item = id - (kWeaponFields + 1);
    FieldSpec field{.id = id, .rules = kE};
    LinkInReadingOrder(field, kPage4Fields);
    if (item < characters::kMagicItemLines) {
      field.x = 6;
      field.y = 11 + item;
      field.variable = &v.MagicItems[static_cast<std::size_t>(item)];
      field.picture = Stars(69);
    } else {
      const int psionic = item - characters::kMagicItemLines;
      field.x = 25;
      field.y = 18 + psionic;
      field.variable = &v.Psionics[static_cast<std::size_t>(psionic)];
      field.picture = Stars(52);
    }
    fields.push_back(field);
  }
  return fields;
}

}  // namespace

void Page4Form(CharacterContext& context) {
  PageForm page(4, Page4Fields(context.values()));
  page.draw = [&] {
    context.screen().HideCursor();
    DrawSheetPage4(context.screen(), false);
  };
  RunPageForm(context, page);
}

}  // namespace sheet
