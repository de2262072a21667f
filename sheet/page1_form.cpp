/*
 * Runs page 1 of the sheet: a table of 39 fields bound to the edit values, plus hooks that act
 * when a field is entered or left. Page1Fields builds the table; Page1Form attaches the hooks and
 * repeats RunPageForm while a new character's name is taken and the user wants another try. The
 * name is tested twice: Leave ends the form at once on a duplicate, then Page1Form tests again to
 * choose between returning and asking TryAgain. AddingCharacter must be set before Page1Form is
 * called, since it decides whether the entry hook is attached and the name checked.
 */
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

// The specs hold pointers into v, so v must stay in place for as long as the form built from them
// runs.
std::vector<FieldSpec> Page1Fields(characters::SheetValues& v) {
  const forms::CharSet type = TypeKeys();
  const forms::CharSet sex = SexKeys();
  const forms::CharSet number = NumberKeys();
  // Fields 1–18 are linked by hand because they stand in two columns. From field 2 to 17, up and
  // down go to the neighbouring numbers, while left and right jump across the row, as between Race
  // (3) and Height (8), both on row 5.
  std::vector<FieldSpec> fields = {
      {.id = 1,
       .x = 13,
       .y = 3,
       .up = 28,
       .down = 2,
       .left = 28,
       .right = 2,
       .variable = &v.Name,
       .picture = Stars(29, '!')},
      {.id = 2,
       .x = 13,
       .y = 4,
       .up = 1,
       .down = 3,
       .left = 7,
       .right = 7,
       .variable = &v.PCStatus,
       .picture = "!!!",
       .rules = kE | kF,
       .allowed = type},
      {.id = 3,
       .x = 13,
       .y = 5,
       .up = 2,
       .down = 4,
       .left = 8,
       .right = 8,
       .variable = &v.Race,
       .picture = Stars(19, '!'),
       .rules = kE | kF},
      {.id = 4,
       .x = 13,
       .y = 6,
       .up = 3,
       .down = 5,
       .left = 9,
       .right = 9,
       .variable = &v.Sex,
       .picture = "!",
       .rules = kE,
       .allowed = sex},
      {.id = 5,
       .x = 13,
       .y = 7,
       .up = 4,
       .down = 6,
       .left = 10,
       .right = 10,
       .variable = &v.Age,
       .picture = "#####",
       .rules = kE | kF},
      {.id = 6,
       .x = 13,
       .y = 8,
       .up = 5,
       .down = 7,
       .left = 11,
       .right = 11,
       .variable = &v.Hair,
       .picture = Stars(19, '!'),
       .rules = kE | kF},
      {.id = 7,
       .x = 62,
       .y = 4,
       .up = 6,
       .down = 8,
       .left = 2,
       .right = 2,
       .variable = &v.Eyes,
       .picture = Stars(16, '!'),
       .rules = kE | kF},
      {.id = 8,
       .x = 62,
       .y = 5,
       .up = 7,
       .down = 9,
       .left = 3,
       .right = 3,
       .variable = &v.Height,
       .picture = Stars(17),
       .rules = kE | kF},
      {.id = 9,
       .x = 62,
       .y = 6,
       .up = 8,
       .down = 10,
       .left = 4,
       .right = 4,
       .variable = &v.Weight,
       .picture = Stars(17),
       .rules = kE | kF},
      {.id = 10,
       .x = 62,
       .y = 7,
       .up = 9,
       .down = 11,
       .left = 5,
       .right = 5,
       .variable = &v.Skin,
       .picture = Stars(16, '!'),
       .rules = kE | kF},
      {.id = 11,
       .x = 62,
       .y = 8,
       .up = 10,
       .down = 12,
       .left = 6,
       .right = 6,
       .variable = &v.Class,
       .picture = Stars(17),
       .rules = kE | kF},
      {.id = 12,
       .x = 20,
       .y = 10,
       .up = 11,
       .down = 13,
       .left = 15,
       .right = 15,
       .variable = &v.Level,
       .picture = "###",
       .max = 255,
       .rules = kE | kF},
      {.id = 13,
       .x = 20,
       .y = 11,
       .up = 12,
       .down = 14,
       .left = 16,
       .right = 16,
       .variable = &v.ArmorClass,
       .picture = "###",
       .rules = kE | kF},
      {.id = 14,
       .x = 20,
       .y = 12,
       .up = 13,
       .down = 15,
       .left = 17,
       .right = 17,
       .variable = &v.HitBonus,
       .picture = Stars(8),
       .rules = kE | kF},
      {.id = 15,
       .x = 72,
       .y = 10,
       .up = 14,
       .down = 16,
       .left = 12,
       .right = 12,
       .variable = &v.DamageBonus,
       .picture = Stars(8),
       .rules = kE | kF},
      {.id = 16,
       .x = 72,
       .y = 11,
       .up = 15,
       .down = 17,
       .left = 13,
       .right = 13,
       .variable = &v.MaxHitPoints,
       .picture = "#####",
       .max = 65535,
       .rules = kE | kF},
      {.id = 17,
       .x = 72,
       .y = 12,
       .up = 16,
       .down = 18,
       .left = 14,
       .right = 14,
       .variable = &v.TotalHitPoints,
       .picture = "#####",
       .max = 65535,
       .rules = kE | kF},
      {.id = 18,
       .x = 21,
       .y = 14,
       .up = 17,
       .down = 19,
       .left = 17,
       .right = 19,
       .variable = &v.Strength,
       .picture = Stars(6),
       .rules = kE | kF,
       .allowed = number},
  };
  // Fields 19–39: each save beside its ability row, then the next ability
  // below Strength, in reading order.
  const auto abilities = AbilityScores(v);
  // Odd numbers are saves and even ones abilities, so a row below Strength's reads ability, then
  // save: 19 is save 0 on row 14, 20 is Intelligence and 21 is save 1, both on row 15, and 39 is
  // save 10 on row 24.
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
      // The two-digit picture would admit 99; this bound stops an ability at 30.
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
  // Trailing blanks bring the lines of a pair to one length, 28 characters for the arrow keys and
  // 23 for Control, so both start in the same column.
  line(16, ui::kLightCyan, "\x19 arrow key - Next Field    ");
  line(17, ui::kLightCyan, "Control \x1A - Field Right");
  line(18, ui::kLightCyan, "Control \x1B - Field Left ");
  line(20, ui::kWhite, "<F10> to Save");
  line(21, ui::kYellow, "<ESC> to Abort");
  screen.ShowCursor();
}

// Looks the name up by its key form, not its raw text. The answer comes back through the engine's
// shared OK flag, so it has to be read straight after FindKey; the record number found is not
// used.
bool NameTaken(CharacterContext& context, const std::string& name) {
  std::string key = characters::KeyForm(name, characters::kNameKeyLength);
  std::int32_t record = 0;
  db::FindKey(context.engine, context.database.NameIndex, record, key);
  return context.engine.OK;
}

// Offers `items` in a pick list; the chosen item (cut to `length`) becomes
// `variable`, Esc empties it. The bar starts on the current value.
void PickInto(CharacterContext& context, const std::vector<std::string>& items, int x, int y,
              std::size_t length, std::string& variable) {
  int start = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The variable holds an item cut to length, so the item is cut before comparing; otherwise a
    // longer one would not match its own stored value. Without a match the bar starts on the first
    // item.
    if (items[i].substr(0, length) == variable) {
      start = static_cast<int>(i);
      break;
    }
  }
  const std::optional<int> chosen =
      ui::PickFromList(context.interface, x, y, items, static_cast<int>(length), start);
  variable = chosen ? items[static_cast<std::size_t>(*chosen)].substr(0, length) : std::string();
}

// While adding: the note about the name, and the race and class lists.
void EnterWhileAdding(CharacterContext& context, int field, int& refresh) {
  ui::Screen& screen = context.screen();
  characters::SheetValues& v = context.values();
  // Redrawing the bottom line first wipes the name note left by an earlier entry.
  screen.DrawHorizLine(2, 78, 25, ui::kWhite, ui::kBlue, 2);
  if (field == kNameField && v.Name.empty()) {
    screen.PutCentred(25, ui::kWhite, ui::kRed, "[ NOTE:  You MUST enter a character name! ]");
  } else if (field == kRaceField && !context.races.empty()) {
    // The list opens on each entry to the field, so Esc here clears a race chosen before. With no
    // list loaded the field is left to typing.
    PickInto(context, context.races, 10, 5, characters::kRaceKeyLength, v.Race);
  } else if (field == kClassField && !context.classes.empty()) {
    PickInto(context, context.classes, 55, 8, characters::kClassKeyLength, v.Class);
  }
  refresh = forms::kRefreshField;
}

// Runs as a field is left. It is attached when editing too, because Strength needs its padding
// there; the name test checks AddingCharacter itself, or an existing character would clash with
// its own index entry.
void Leave(CharacterContext& context, int& field, int& refresh) {
  characters::SheetValues& v = context.values();
  if (field == kNameField && context.flags.AddingCharacter && NameTaken(context, v.Name)) {
    context.screen().HideCursor();
    context.interface.Play({kDuplicateTone});
    field = 0;  // ends the form; the closing step reports the name
  } else if (field == kStrengthField && v.Strength.size() < 2) {
    // Pads to two places, as rolled scores are: "9" becomes " 9".
    v.Strength.insert(0, " ");
  }
  refresh = forms::kRefreshField;
}

// Asks whether to try again with a name that exists already; true for Y.
bool TryAgain(CharacterContext& context) {
  const std::string& name = context.values().Name;
  const std::string text = " " + printout::ProperCase(name) + " already exists!  Try again? (Y/N) ";
  // Starts the box about half the message length left of column 40: a 5-letter name gives 40 - 40
  // / 2 = 20, and the longest, 29 letters, gives 40 - 64 / 2 = 8.
  const int x = 40 - (static_cast<int>(name.size()) + 35) / 2;
  context.screen().HideCursor();
  for (;;) {
    const ui::Key key = context.interface.MessageBox(x, 6, ui::kWhite, ui::kMagenta, 7, text);
    if (key == 'Y' || key == 'y') return true;
    if (key == 'N' || key == 'n') return false;
  }
}

}  // namespace

void Page1Form(CharacterContext& context) {
  PageForm page(1, Page1Fields(context.values()));
  page.draw = [&] { DrawHelpBox(context.screen()); };
  if (context.flags.AddingCharacter) {
    page.enter_hook = [&](int& field, int& refresh) { EnterWhileAdding(context, field, refresh); };
  }
  page.leave_hook = [&](int& field, int& refresh) { Leave(context, field, refresh); };
  // The same PageForm is run again after Y, so the entries made so far are kept while the name is
  // corrected.
  while (RunPageForm(context, page)) {
    if (!context.flags.AddingCharacter || !NameTaken(context, context.values().Name)) return;
    if (!TryAgain(context)) {
      // SheetAborted tells AddCharacters to stop without storing anything.
      context.flags.SheetAborted = true;
      return;
    }
  }
}

}  // namespace sheet
