#include "sheet/page_form.h"
#include "sheet/sheet_forms.h"
#include "sheet/sheet_pages.h"
#include "sheet/sheet_values.h"

namespace sheet {
namespace {

// Fields 1–36: each gear line (odd numbers) followed by its weight (even
// numbers), rows 5–22. Up skips to the same column of the line above (from
// the first line to the last), Down goes on in reading order, Left and
// Right change column.
std::vector<FieldSpec> Page3Fields(characters::SheetValues& v) {
  std::vector<FieldSpec> fields;
  constexpr int kFields = 2 * characters::kGearLines;
  for (int line = 0; line < characters::kGearLines; ++line) {
    const auto i = static_cast<std::size_t>(line);
    const int gear = 2 * line + 1;
    const int weight = gear + 1;
    const int row = 5 + line;
    fields.push_back({gear, 7, row, line == 0 ? kFields - 1 : gear - 2, weight, weight, weight,
                      &v.Gear[i], Stars(61), 0, 0, kE | kZ});
    fields.push_back({weight, 74, row, line == 0 ? kFields : weight - 2,
                      weight == kFields ? 1 : weight + 1, gear, gear, &v.GearWeight[i], "####", 0,
                      9999, kE | kZ | kR | kF});
  }
  return fields;
}

}  // namespace

void Page3Form(SheetContext& context) {
  characters::SheetValues& v = context.values();
  context.flags.SheetViewMode = false;
  PageForm page;
  page.field_count = 36;
  page.message_fg = ui::kYellow;
  page.beep = true;
  page.fields = Page3Fields(v);
  page.draw = [&] {
    context.screen().HideCursor();
    DrawSheetPage3(context.screen(), false);
    ShowWeightTotal(context.screen(), v);
  };
  page.leave_hook = [&](int&, int& refresh) {
    ShowWeightTotal(context.screen(), v);
    refresh = forms::kRefreshNone;
  };
  RunPageForm(context, page);
}

}  // namespace sheet
