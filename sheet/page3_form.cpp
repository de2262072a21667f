#include "sheet/page_form.h"
#include "sheet/page_values.h"
#include "sheet/sheet_forms.h"
#include "sheet/sheet_pages.h"

namespace sheet {
namespace {

constexpr int kPage3Fields = 2 * characters::kGearLines;

// Fields 1–36: each gear line (odd numbers) followed by its weight (even
// numbers), rows 5–22, linked as line pairs.
std::vector<FieldSpec> Page3Fields(characters::SheetValues& v) {
  std::vector<FieldSpec> fields;
  for (int line = 0; line < characters::kGearLines; ++line) {
    const auto i = static_cast<std::size_t>(line);
    const int row = 5 + line;
    fields.push_back({.id = 2 * line + 1,
                      .x = 7,
                      .y = row,
                      .variable = &v.Gear[i],
                      .picture = Stars(61),
                      .rules = kE | kZ});
    fields.push_back({.id = 2 * line + 2,
                      .x = 74,
                      .y = row,
                      .variable = &v.GearWeight[i],
                      .picture = "####",
                      .max = 9999,
                      .rules = kE | kZ | kR | kF});
  }
  for (FieldSpec& field : fields) LinkLinePair(field, kPage3Fields, kPage3Fields);
  return fields;
}

}  // namespace

void Page3Form(CharacterContext& context) {
  characters::SheetValues& v = context.values();
  context.flags.SheetViewMode = false;
  PageForm page(3, Page3Fields(v));
  page.draw = [&] {
    context.screen().HideCursor();
    DrawSheetPage3(context.screen(), false);
    ShowWeightTotal(context.screen(), v);
  };
  // Leaving a field may change the total; so does erasing all entries,
  // after which the form enters field 1 again.
  page.leave_hook = [&](int&, int& refresh) {
    ShowWeightTotal(context.screen(), v);
    refresh = forms::kRefreshNone;
  };
  page.enter_hook = page.leave_hook;
  RunPageForm(context, page);
}

}  // namespace sheet
