#include "sheet/page_form.h"
#include "sheet/sheet_forms.h"
#include "sheet/sheet_pages.h"

namespace sheet {
namespace {

// Fields 1–12: each weapon (odd numbers) followed by its damage (even
// numbers), rows 4–9, linked like the gear lines of page 3; fields 13–25:
// the magical items (rows 11–16) and the psionic lines (rows 18–24), one
// chain in reading order.
std::vector<FieldSpec> Page4Fields(characters::SheetValues& v) {
  std::vector<FieldSpec> fields;
  constexpr int kWeaponFields = 2 * characters::kWeaponLines;
  for (int line = 0; line < characters::kWeaponLines; ++line) {
    const auto i = static_cast<std::size_t>(line);
    const int weapon = 2 * line + 1;
    const int damage = weapon + 1;
    const int row = 4 + line;
    fields.push_back({weapon, 6, row, line == 0 ? kWeaponFields - 1 : weapon - 2, damage, damage,
                      damage, &v.Weapons[i], Stars(55), 0, 0, kE});
    fields.push_back({damage, 66, row, line == 0 ? kWeaponFields : damage - 2, damage + 1, weapon,
                      weapon, &v.WeaponDamage[i], Stars(6), 0, 0, kE});
  }
  constexpr int kLast = 25;
  for (int id = kWeaponFields + 1; id <= kLast; ++id) {
    const int next = id == kLast ? 1 : id + 1;
    const int item = id - (kWeaponFields + 1);
    FieldSpec field;
    field.id = id;
    field.up = field.left = id - 1;
    field.down = field.right = next;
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
    field.rules = kE;
    fields.push_back(field);
  }
  return fields;
}

}  // namespace

void Page4Form(SheetContext& context) {
  PageForm page;
  page.field_count = 25;
  page.message_fg = ui::kYellow;
  page.beep = true;
  page.fields = Page4Fields(context.values());
  page.draw = [&] {
    context.screen().HideCursor();
    DrawSheetPage4(context.screen(), false);
  };
  RunPageForm(context, page);
}

}  // namespace sheet
