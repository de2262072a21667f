/*
 * Runs new characters through entry, storage and the repeat question, one per turn of a loop.
 * EditSheetPages fills in the context's character, StoreNewCharacter writes its CurrentRecord, and
 * AskForAnother decides on another turn. AddingCharacter is raised before the pages run because
 * page 1's hooks and name check depend on it.
 */
#include "sheet/add_characters.h"

#include "characters/character_store.h"
#include "os/ascii_case.h"
#include "sheet/sheet_editor.h"

namespace sheet {
namespace {

// Stores CurrentRecord as a new record with its four keys, in the order
// name, race, status, class, and makes them durable. False, with nothing
// stored, when the name is taken.
bool StoreNewCharacter(CharacterContext& context) {
  const characters::CharacterRecord& record = context.character.CurrentRecord;
  characters::CharacterStore store(context.engine, context.database);
  // Looking the name up before Add leaves the data file and indexes untouched on a duplicate.
  if (store.FindName(record.Name.Value())) return false;
  store.Add(record);
  store.Flush();
  return true;
}

bool AskForAnother(CharacterContext& context) {
  ui::Interface& interface = context.interface;
  interface.screen().HideCursor();
  const bool opened = interface.OpenWindow(10, 10, 70, 12, ui::kWhite, ui::kMagenta, 6);
  if (context.draw_banner) context.draw_banner();
  interface.screen().PutCentred(11, ui::kWhite, ui::kMagenta, "Add another character? (Y/N)");
  ui::Key key = 0;
  while (key != 'Y' && key != 'N') {
    key = interface.GetKey();
    // Folding to upper case lets the loop test two letters; other keys are passed over silently.
    key = os::AsciiUpper(key);
  }
  if (opened) interface.CloseWindow();
  return key == 'Y';
}

}  // namespace

void AddCharacters(CharacterContext& context) {
  ui::Screen& screen = context.screen();
  bool another = true;
  while (another) {
    screen.HideCursor();
    context.flags.AddingCharacter = true;
    EditSheetPages(context);
    if (!context.database.DatabaseOpen || context.flags.SheetAborted) {
      context.flags.AddingCharacter = false;
      screen.ClearArea(1, 1, 80, 25, ui::kWhite, ui::kBlack);
      return;
    }
    // A refused store short-circuits, so the question is skipped and the loop ends.
    another = StoreNewCharacter(context) && AskForAnother(context);
  }
  if (context.draw_banner) context.draw_banner();
  screen.HideCursor();
  context.flags.AddingCharacter = false;
  screen.ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
}

}  // namespace sheet
