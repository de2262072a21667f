#include "browse/delete_character.h"

#include <optional>

#include "browse/centred_text.h"
#include "browse/upper_key.h"
#include "characters/character_store.h"
#include "characters/read_only.h"
#include "ui/tones.h"

namespace browse {
namespace {

constexpr int kPausePolls = 1999;

bool Confirmed(sheet::SheetContext& context, const std::string& name) {
  ui::Terminal& terminal = context.terminal;
  terminal.Play(ui::AlarmTone(1));
  const bool opened = terminal.OpenWindow(2, 10, 78, 12, ui::kWhite, ui::kRed, 7);
  terminal.screen().PutCentred(11, ui::kYellow, ui::kRed,
                               "Are you SURE that you want to delete " + name + "?");
  ui::Key key = 0;
  for (;;) {
    key = UpperKey(terminal.GetKey());
    if (key == 'Y' || key == 'N') break;
    terminal.Play(ui::ErrorTone());
  }
  if (opened) terminal.CloseWindow();
  return key == 'Y';
}

// Removes the character named `name_key` with the keys of its stored record,
// so that the indexes stay in step with the data file whatever the record
// buffer holds. A slot already free (an index naming a deleted record) is
// left alone: freeing it twice would put it on the free chain twice.
void RemoveCharacter(sheet::SheetContext& context, BrowseState& state) {
  characters::CharacterStore store(context.engine, context.database);
  const std::optional<std::int32_t> found = store.FindName(state.KeyInMemory);
  if (!found) return;
  state.CurrentRecNo = *found;
  characters::CharacterRecord& record = context.character.CurrentRecord;
  record = store.Read(*found);
  if (record.RecStatus != 0) return;
  store.Delete(*found, characters::KeysOf(record));
  store.Flush();
}

// About two seconds, or until a key is typed; true when one was.
bool KeyDuringPause(ui::Terminal& terminal) {
  for (int poll = 0; poll < kPausePolls; ++poll) {
    if (terminal.KeyPressed()) return true;
    terminal.Delay(1);
  }
  return false;
}

}  // namespace

void DeleteCharacter(sheet::SheetContext& context, BrowseState& state) {
  if (characters::RefuseChangeIfReadOnly(context.terminal, context.database)) return;
  if (!Confirmed(context, state.KeyInMemory)) return;
  RemoveCharacter(context, state);
  ui::Screen& screen = context.screen();
  screen.PutCentred(11, ui::kYellow, ui::kBlue, CentredIn("* Poof! *", 30));
  if (!KeyDuringPause(context.terminal)) {
    screen.PutCentred(11, ui::kYellow, ui::kBlue, CentredIn("Your selection?", 30));
  }
  state.KeyInMemory.clear();
}

}  // namespace browse
