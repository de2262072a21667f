/*
 * Offers to turn the copy that a cut-short sort left behind into the data file again. Without a
 * copy nothing is asked. After a yes the copy is renamed into place and the directory synced, then
 * the database is opened, its indexes are built from the records, and it is closed again. Messages
 * and the question share the rows below the name screen, which are cleared before and after use.
 */
#include "characters/interrupted_sort.h"

#include "characters/database.h"
#include "characters/file_names.h"
#include "characters/rebuild_indexes.h"
#include "ui/prompts.h"

namespace characters {
namespace {

void ClearMessageRows(ui::Screen& screen) {
  screen.ClearArea(1, 17, 80, 25, ui::kWhite, ui::kBlack);
}

// False, after telling the referee, when the copy cannot be made the data
// file again.
bool PutCopyBack(ui::Terminal& terminal, db::FileSystem& files, const std::string& copy,
                 const std::string& data_file) {
  // The sync runs only after a successful rename, so that the new name also survives a power cut.
  if (files.Rename(copy, data_file) == 0 && files.SyncDirectoryOf(data_file) == 0) return true;
  ui::Screen& screen = terminal.screen();
  ClearMessageRows(screen);
  screen.PutCentred(
      18, ui::kLightRed, ui::kBlack,
      "Unable to rename " + NameWithExtension(copy) + " to " + NameWithExtension(data_file) + ".");
  screen.PutCentred(20, ui::kWhite, ui::kBlack, "[ Press any key ]");
  terminal.GetKey();
  ClearMessageRows(screen);
  return false;
}

}  // namespace

std::string SortCopyNameFor(std::string_view data_file_name) {
  return PathWithoutExtension(data_file_name) + ".@@@";
}

LeftoverSortCopy OfferSortCopyRestore(ui::Terminal& terminal, db::Engine& engine,
                                      const std::string& data_file_name) {
  const std::string copy = SortCopyNameFor(data_file_name);
  if (!FileExists(engine.files, copy)) return LeftoverSortCopy::kNone;
  const bool data_exists = FileExists(engine.files, data_file_name);
  // A refusal with the data file present gives the same answer as no copy at all; with the data
  // file missing it gives kKept.
  const LeftoverSortCopy declined = data_exists ? LeftoverSortCopy::kNone : LeftoverSortCopy::kKept;
  const std::string shown_data = NameWithExtension(data_file_name);
  const std::string shown_copy = NameWithExtension(copy);
  ui::Screen& screen = terminal.screen();
  ClearMessageRows(screen);
  if (data_exists) {
    screen.PutCentred(
        17, ui::kYellow, ui::kBlack,
        shown_copy + " holds the characters of " + shown_data + " from before a sort");
    screen.PutCentred(18, ui::kYellow, ui::kBlack,
                      "that was cut short; " + shown_data + " may lack some of them.");
  } else {
    screen.PutCentred(17, ui::kYellow, ui::kBlack,
                      shown_data + " is missing, but " + shown_copy + " holds its characters");
    screen.PutCentred(18, ui::kYellow, ui::kBlack, "from a sort that was cut short.");
  }
  const std::string question = " Restore " + shown_data + " from " + shown_copy + "? ";
  bool restore = true;
  // Centres the question together with its one-character answer: a question of 33 characters gives
  // 40 - 34 / 2 = 23.
  const int x = 40 - static_cast<int>(question.size() + 1) / 2;
  const ui::Key key = ui::ReadYesNo(terminal, x, 20, question, 1, restore);
  ClearMessageRows(screen);
  // The key is tested as well because restore starts as true, and Esc must still count as a no.
  if (key == ui::kEsc || !restore) return declined;
  if (!PutCopyBack(terminal, engine.files, copy, data_file_name)) return declined;

  screen.HideCursor();
  screen.PutCentred(18, ui::kWhite, ui::kBlack, "Restoring " + shown_data + ".  Please wait.");
  terminal.Refresh();
  Database restored;
  if (!OpenDatabase(terminal, engine, restored, data_file_name)) return LeftoverSortCopy::kKept;
  // Index files already there may not match the restored records, so they are built from those
  // records.
  BuildIndexesAnew(engine, restored);
  CloseDatabase(engine, restored);
  ClearMessageRows(screen);
  return LeftoverSortCopy::kRestored;
}

}  // namespace characters
