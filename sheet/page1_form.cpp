#include <optional>
#include <string>

#include "characters/character_keys.h"
#include "db/index_file.h"
#include "printout/sheet_format.h"
#include "sheet/ability_scores.h"
#include "sheet/page_form.h"
#include "sheet/sheet_forms.h"
#include "ui/pick_list.h"

namespace sheet {
namespace {

constexpr int kPage1Fields = 39;
constexpr int kNameField = 1;
constexpr int kRaceField = 3;
constexpr int kClassField = 11;
constexpr int kStrengthField = 18;
constexpr ui::Tone kDuplicateTone{100, 200};

std::vector<FieldSpec> Page1Fields(characters::SheetValues& v) {
  const forms::CharSet type = TypeKeys();
  const forms::CharSet sex = SexKeys();
  const forms::CharSet number = NumberKeys();
  std::vector<FieldSpec> fields = {
      {1, 13, 3, 28, 2, 28, 2, &v.Name, Stars(29, '!')},
      {2, 13, 4, 1, 3, 7, 7, &v.PCStatus, "!!!", 0, 0, kE | kF, type},
      {3, 13, 5, 2, 4, 8, 8, &v.Race, Stars(19, '!'), 0, 0, kE | kF},
      {4, 13, 6, 3, 5, 9, 9, &v.Sex, "!", 0, 0, kE, sex},
      {5, 13, 7, 4, 6, 10, 10, &v.Age, "#####", 0, 0, kE | kF},
      {6, 13, 8, 5, 7, 11, 11, &v.Hair, Stars(19, '!'), 0, 0, kE | kF},
      {7, 62, 4, 6, 8, 2, 2, &v.Eyes, Stars(16, '!'), 0, 0, kE | kF},
      {8, 62, 5, 7, 9, 3, 3, &v.Height, Stars(17), 0, 0, kE | kF},
      {9, 62, 6, 8, 10, 4, 4, &v.Weight, Stars(17), 0, 0, kE | kF},
      {10, 62, 7, 9, 11, 5, 5, &v.Skin, Stars(16, '!'), 0, 0, kE | kF},
      {11, 62, 8, 10, 12, 6, 6, &v.Class, Stars(17), 0, 0, kE | kF},
      {12, 20, 10, 11, 13, 15, 15, &v.Level, "###", 0, 255, kE | kF},
      {13, 20, 11, 12, 14, 16, 16, &v.ArmorClass, "###", 0, 0, kE | kF},
      {14, 20, 12, 13, 15, 17, 17, &v.HitBonus, Stars(8), 0, 0, kE | kF},
      {15, 72, 10, 14, 16, 12, 12, &v.DamageBonus, Stars(8), 0, 0, kE | kF},
      {16, 72, 11, 15, 17, 13, 13, &v.MaxHitPoints, "#####", 0, 65535, kE | kF},
      {17, 72, 12, 16, 18, 14, 14, &v.TotalHitPoints, "#####", 0, 65535, kE | kF},
      {18, 21, 14, 17, 19, 17, 19, &v.Strength, Stars(6), 0, 0, kE | kF, number},
  };
  // Fields 19–39: each save beside its ability row, then the next ability
  // below Strength, in reading order.
  const auto abilities = AbilityScores(v);
  for (int id = 19; id <= kPage1Fields; ++id) {
    FieldSpec field{.id = id, .picture = "##", .rules = kE | kR | kF};
    LinkInReadingOrder(field, kPage1Fields);
    if (id % 2 == 1) {
      const int save = (id - 19) / 2;  // 0 beside Strength … 10 beside Renown
      field.x = 29;
      field.y = 14 + save;
      field.variable = &v.Saves[static_cast<std::size_t>(save)];
      field.allowed = number;
    } else {
      const int ability = (id - 20) / 2;  // 0 Intelligence … 9 Renown
      field.x = 21;
      field.y = 15 + ability;
      field.variable = abilities[static_cast<std::size_t>(ability)];
      field.max = 30;
    }
    fields.push_back(field);
  }
  return fields;
}

void DrawHelpBox(ui::Screen& screen) {
  screen.DrawFilledBox(40, 14, 75, 22, ui::kWhite, ui::kRed, 4);
  const auto line = [&](int row, int fg, std::string_view text) {
    screen.PutBetween(40, 75, row, fg, ui::kRed, text);
  };
  line(14, ui::kWhite, " Edit Keys ");
  line(15, ui::kLightCyan, "\x18 arrow key - Previous Field");
  line(16, ui::kLightCyan, "\x19 arrow key - Next Field    ");
  line(17, ui::kLightCyan, "Control \x1A - Field Right");
  line(18, ui::kLightCyan, "Control \x1B - Field Left ");
  line(20, ui::kWhite, "<F10> to Save");
  line(21, ui::kYellow, "<ESC> to Abort");
  screen.ShowCursor();
}

bool NameTaken(SheetContext& context, const std::string& name) {
  std::string key = characters::KeyForm(name, characters::kNameKeyLength);
  std::int32_t record = 0;
  db::FindKey(context.engine, context.database.NameIndex, record, key);
  return context.engine.OK;
}

// Offers `items` in a pick list; the chosen item (cut to `length`) becomes
// `variable`, Esc empties it. The bar starts on the current value.
void PickInto(SheetContext& context, const std::vector<std::string>& items, int x, int y,
              std::size_t length, std::string& variable) {
  int start = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].substr(0, length) == variable) {
      start = static_cast<int>(i);
      break;
    }
  }
  const std::optional<int> chosen =
      ui::PickFromList(context.terminal, x, y, items, static_cast<int>(length), start);
  variable = chosen ? items[static_cast<std::size_t>(*chosen)].substr(0, length) : std::string();
}

// While adding: the note about the name, and the race and class lists.
void EnterWhileAdding(SheetContext& context, int field, int& refresh) {
  ui::Screen& screen = context.screen();
  characters::SheetValues& v = context.values();
  screen.DrawHorizLine(2, 78, 25, ui::kWhite, ui::kBlue, 2);
  if (field == kNameField && v.Name.empty()) {
    screen.PutCentred(25, ui::kWhite, ui::kRed, "[ NOTE:  You MUST enter a character name! ]");
  } else if (field == kRaceField && !context.races.empty()) {
    PickInto(context, context.races, 10, 5, characters::kRaceKeyLength, v.Race);
  } else if (field == kClassField && !context.classes.empty()) {
    PickInto(context, context.classes, 55, 8, characters::kClassKeyLength, v.Class);
  }
  refresh = forms::kRefreshField;
}

void Leave(SheetContext& context, int& field, int& refresh) {
  characters::SheetValues& v = context.values();
  if (field == kNameField && context.flags.AddingCharacter && NameTaken(context, v.Name)) {
    context.screen().HideCursor();
    context.terminal.Play({kDuplicateTone});
    field = 0;  // ends the form; the closing step reports the name
  } else if (field == kStrengthField && v.Strength.size() < 2) {
    v.Strength.insert(0, " ");
  }
  refresh = forms::kRefreshField;
}

// Asks whether to try again with a name that exists already; true for Y.
bool TryAgain(SheetContext& context) {
  const std::string& name = context.values().Name;
  const std::string text = " " + printout::ProperCase(name) + " already exists!  Try again? (Y/N) ";
  const int x = 40 - (static_cast<int>(name.size()) + 35) / 2;
  context.screen().HideCursor();
  for (;;) {
    const ui::Key key = context.terminal.MessageBox(x, 6, ui::kWhite, ui::kMagenta, 7, text);
    if (key == 'Y' || key == 'y') return true;
    if (key == 'N' || key == 'n') return false;
  }
}

}  // namespace

void Page1Form(SheetContext& context) {
  PageForm page(1, Page1Fields(context.values()));
  page.draw = [&] { DrawHelpBox(context.screen()); };
  if (context.flags.AddingCharacter) {
    page.enter_hook = [&](int& field, int& refresh) { EnterWhileAdding(context, field, refresh); };
  }
  page.leave_hook = [&](int& field, int& refresh) { Leave(context, field, refresh); };
  while (RunPageForm(context, page)) {
    if (!context.flags.AddingCharacter || !NameTaken(context, context.values().Name)) return;
    if (!TryAgain(context)) {
      context.flags.SheetAborted = true;
      return;
    }
  }
}

}  // namespace sheet
