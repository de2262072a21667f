#include "browse/delete_character.h"

#include <optional>

#include "browse/centred_text.h"
#include "browse/upper_key.h"
#include "characters/character_keys.h"
#include "characters/character_store.h"
#include "characters/read_only.h"
#include "opening/read_only_notices.h"
#include "sheet/live_record.h"
#include "ui/tones.h"

namespace browse {
namespace {

constexpr int kPausePolls = 1999;
// The record shown holds another character now: nothing was deleted.
constexpr const char* kChangedNotice = "Changed! Nothing deleted.";

bool Confirmed(sheet::CharacterContext& context, const std::string& name) {
  ui::Interface& interface = context.interface;
  interface.Play(ui::AlarmTone(1));
  const bool opened = interface.OpenWindow(2, 10, 78, 12, ui::kWhite, ui::kRed, 7);
  interface.screen().PutCentred(11, ui::kYellow, ui::kRed,
                                "Are you SURE that you want to delete " + name + "?");
  ui::Key key = 0;
  for (;;) {
    key = UpperKey(interface.GetKey());
    if (key == 'Y' || key == 'N') break;
    interface.Play(ui::ErrorTone());
  }
  if (opened) interface.CloseWindow();
  return key == 'Y';
}

enum class Removal { kDeleted, kNothingThere, kChanged };

// Removes the character shown, record CurrentRecNo, with the keys of its
// stored record, so that the indexes stay in step with the data file
// whatever the record buffer holds. The record is read again by its number
// (a name lookup could give another record of the same name) and removed
// only while it still has the name the referee confirmed. A slot already
// free is left alone: freeing it twice would put it on the free chain twice.
Removal RemoveCharacter(sheet::CharacterContext& context, const BrowseState& state) {
  const std::optional<characters::CharacterRecord> stored =
      sheet::ReadLiveRecord(context.engine, context.database, state.CurrentRecNo);
  if (!stored) return Removal::kNothingThere;
  if (characters::NameKey(*stored) != state.KeyInMemory) return Removal::kChanged;
  context.character.CurrentRecord = *stored;
  characters::CharacterStore store(context.engine, context.database);
  store.Delete(state.CurrentRecNo, characters::KeysOf(*stored));
  store.Flush();
  return Removal::kDeleted;
}

// About two seconds, or until a key is typed; true when one was.
bool KeyDuringPause(ui::Interface& interface) {
  for (int poll = 0; poll < kPausePolls; ++poll) {
    if (interface.KeyPressed()) return true;
    interface.Delay(1);
  }
  return false;
}

}  // namespace

void DeleteCharacter(sheet::CharacterContext& context, BrowseState& state) {
  if (opening::RefuseChangeIfReadOnly(context.interface, context.database)) return;
  if (!Confirmed(context, state.KeyInMemory)) return;
  const Removal removal = RemoveCharacter(context, state);
  if (removal == Removal::kChanged) context.interface.Play(ui::ErrorTone());
  ui::Screen& screen = context.screen();
  screen.PutCentred(11, ui::kYellow, ui::kBlue,
                    CentredIn(removal == Removal::kChanged ? kChangedNotice : "* Poof! *", 30));
  if (!KeyDuringPause(context.interface)) {
    screen.PutCentred(11, ui::kYellow, ui::kBlue, CentredIn("Your selection?", 30));
  }
  state.KeyInMemory.clear();
}

}  // namespace browse
