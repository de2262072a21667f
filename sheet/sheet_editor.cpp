/*
 * Drives the editing of a character across the four sheet pages and writes the result back to the
 * database. Data moves from CurrentRecord into SheetFields, is changed there by the forms, and
 * returns to CurrentRecord only when a page or a full sequence is accepted. SheetAborted carries
 * the outcome from the page forms up through EditSheetPages to its caller. EditCurrentCharacter
 * wraps that with a fresh read of the stored record before and the replacement of record and index
 * keys after.
 */
#include "sheet/sheet_editor.h"

#include <optional>

#include "characters/character_keys.h"
#include "characters/character_store.h"
#include "characters/read_only.h"
#include "opening/read_only_notices.h"
#include "opening/select_database.h"
#include "sheet/live_record.h"
#include "sheet/new_character_sheet.h"
#include "sheet/sheet_forms.h"
#include "sheet/sheet_pages.h"
#include "sheet/wait_any_key.h"

namespace sheet {
namespace {

constexpr ui::Tone kRefusedTone{100, 200};

enum class PageChoice { kPage1, kPage2, kPage3, kPage4, kAllPages, kQuit };

void ClearScreen(ui::Screen& screen) { screen.ClearArea(1, 1, 80, 25, ui::kWhite, ui::kBlack); }

// Starts at row 6, so whatever stands in rows 1 to 5 stays on the screen.
void ClearWorkArea(ui::Screen& screen) { screen.ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack); }

PageChoice AskForPage(CharacterContext& context) {
  ui::Interface& interface = context.interface;
  ui::Screen& screen = context.screen();
  if (context.draw_banner) context.draw_banner();
  const bool opened = interface.OpenWindow(10, 7, 70, 18, ui::kWhite, ui::kBlue, 6);
  screen.PutCentred(8, ui::kYellow, ui::kBlue, "Select which page of the character");
  // The trailing blanks pad this line to the 34 characters of the one above, so that centring
  // starts both in the same column.
  screen.PutCentred(9, ui::kYellow, ui::kBlue, "sheet that you wish to edit:      ");
  const char* const options[] = {
      "<F1> Page One  :  Basic Info & Abilities  ", "<F2> Page Two  :  Skills, Money, & XPs    ",
      "<F3> Page Three:  Supplies & Gear         ", "<F4> Page Four :  Weapons & Magical Items ",
      "<Enter>        :  All Pages               ", "<ESC>          :  Quit                    "};
  int row = 11;
  for (const char* option : options) screen.PutCentred(row++, ui::kLightCyan, ui::kBlue, option);
  // These spans are two, five and three columns wide, for the key names F1 to F4, Enter and ESC.
  // They fit only while the option texts keep their common length of 42 characters, since centring
  // decides where each starts.
  screen.RecolourArea(20, 11, 21, 14, ui::kWhite, ui::kBlue);
  screen.RecolourArea(20, 15, 24, 15, ui::kWhite, ui::kBlue);
  screen.RecolourArea(20, 16, 22, 16, ui::kWhite, ui::kBlue);
  PageChoice choice = PageChoice::kQuit;
  for (bool chosen = false; !chosen;) {
    // Assumes a valid key; the default branch takes this back, so other keys are ignored and the
    // loop reads again.
    chosen = true;
    switch (interface.GetKey()) {
      case ui::kF1:
        choice = PageChoice::kPage1;
        break;
      case ui::kF2:
        choice = PageChoice::kPage2;
        break;
      case ui::kF3:
        choice = PageChoice::kPage3;
        break;
      case ui::kF4:
        choice = PageChoice::kPage4;
        break;
      case ui::kEnter:
        choice = PageChoice::kAllPages;
        break;
      case ui::kEsc:
        choice = PageChoice::kQuit;
        break;
      default:
        chosen = false;
        break;
    }
  }
  if (opened) interface.CloseWindow();
  return choice;
}

// One page on a fresh copy of CurrentRecord; kept only when not abandoned.
void EditOnePage(CharacterContext& context, PageChoice page) {
  characters::CurrentCharacter& c = context.character;
  // Reloading overwrites whatever an abandoned page left behind in SheetFields.
  characters::LoadSheet(c.CurrentRecord, c.SheetFields);
  switch (page) {
    case PageChoice::kPage1:
      // Page1Form expects its screen to be drawn already, so this is done before the call.
      DrawSheetPage1(context.screen(), false);
      Page1Form(context);
      break;
    case PageChoice::kPage2:
      Page2Form(context);
      break;
    case PageChoice::kPage3:
      Page3Form(context);
      break;
    // Takes kPage4. The caller has to filter out kQuit and kAllPages, which would land here too.
    default:
      Page4Form(context);
      break;
  }
  if (!context.flags.SheetAborted) characters::StoreSheet(c.SheetFields, c.CurrentRecord);
  ClearScreen(context.screen());
  context.screen().HideCursor();
}

// Pages 2–4 after page 1, stopping at the first abandoned one; then the
// sheet is stored. The screen is cleared either way.
void RunPages(CharacterContext& context) {
  // The caller must have drawn page 1 and filled SheetFields. All four pages work on that one copy
  // and it is stored once at the end, so abandoning page 3 also drops what was entered on pages 1
  // and 2.
  void (*const pages[])(CharacterContext&) = {Page1Form, Page2Form, Page3Form, Page4Form};
  for (auto* page : pages) {
    page(context);
    if (context.flags.SheetAborted) {
      ClearScreen(context.screen());
      return;
    }
  }
  characters::CurrentCharacter& c = context.character;
  characters::StoreSheet(c.SheetFields, c.CurrentRecord);
  ClearScreen(context.screen());
  context.screen().HideCursor();
}

void EditAllPages(CharacterContext& context) {
  DrawSheetPage1(context.screen(), false);
  characters::LoadSheet(context.character.CurrentRecord, context.character.SheetFields);
  RunPages(context);
}

void ShowRenameRefused(CharacterContext& context, const std::string& new_name,
                       const std::string& old_name) {
  ui::Interface& interface = context.interface;
  ui::Screen& screen = interface.screen();
  screen.HideCursor();
  const bool opened = interface.OpenWindow(8, 10, 72, 14, ui::kWhite, ui::kMagenta, 7);
  screen.PutCentred(11, ui::kWhite, ui::kMagenta, new_name + " already exists!");
  screen.PutCentred(12, ui::kWhite, ui::kMagenta, "The character keeps the name " + old_name + ".");
  screen.PutCentred(13, ui::kYellow, ui::kMagenta, "[ Press any key ]");
  interface.Play({kRefusedTone});
  WaitAnyKey(interface);
  if (opened) interface.CloseWindow();
}

}  // namespace

void EditSheetPages(CharacterContext& context) {
  context.flags.SheetAborted = false;
  ClearWorkArea(context.screen());
  if (!opening::EnsureDatabaseOpen(context.interface, context.engine, context.database)) return;
  if (context.flags.AddingCharacter) {
    if (opening::RefuseChangeIfReadOnly(context.interface, context.database)) {
      context.flags.SheetAborted = true;
      return;
    }
    DrawSheetPage1(context.screen(), false);
    NewCharacterSheet(context.interface, context.random, context.character.SheetFields);
    RunPages(context);
    return;
  }
  for (;;) {
    // An abandoned single page leaves the flag set. Clearing it here means that quitting
    // afterwards counts as a normal end, and pages accepted earlier are kept.
    context.flags.SheetAborted = false;
    const PageChoice choice = AskForPage(context);
    if (choice == PageChoice::kQuit) return;
    if (choice != PageChoice::kAllPages) {
      EditOnePage(context, choice);
      continue;
    }
    EditAllPages(context);
    // Returns with the flag still set. EditCurrentCharacter then restores the stored record, which
    // also discards single pages accepted earlier in the same session.
    if (context.flags.SheetAborted) return;
  }
}

bool EditCurrentCharacter(CharacterContext& context, const std::string& name_key,
                          std::int32_t record_number) {
  characters::CharacterStore store(context.engine, context.database);
  const std::optional<characters::CharacterRecord> stored =
      ReadLiveRecord(context.engine, context.database, record_number);
  const bool there = stored && characters::NameKey(*stored) == name_key;
  if (there) {
    characters::CharacterRecord& record = context.character.CurrentRecord;
    record = *stored;
    characters::LoadSheet(record, context.character.SheetFields);
    // Taken from the stored copy before editing, because the rename test and Replace below need
    // the keys the indexes still hold.
    const characters::CharacterKeys old_keys = characters::KeysOf(*stored);

    EditSheetPages(context);
    if (context.flags.SheetAborted) {
      // Nothing was written: the browse goes on with the stored character.
      record = *stored;
      return true;
    }

    if (context.draw_banner) context.draw_banner();
    ClearWorkArea(context.screen());
    // The lookup runs only when the name key changed; otherwise it would find this character's own
    // entry and refuse an unchanged name. A change of upper or lower case alone gives the same key
    // and passes.
    if (characters::NameKey(record) != old_keys[0] && store.FindName(record.Name.Value())) {
      ShowRenameRefused(context, record.Name.Value(), stored->Name.Value());
      // Must follow the notice, which shows the refused name, and precede Replace, which would
      // otherwise store a second character under it.
      record.Name = stored->Name;
    }
    store.Replace(record_number, old_keys, record);
  }
  store.Flush();
  ClearWorkArea(context.screen());
  return there;
}

}  // namespace sheet
