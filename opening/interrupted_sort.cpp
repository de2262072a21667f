/*
 * Finds the copy a cut-short sort left behind, compares it with the data file, and offers to put
 * it back. InspectSortCopy supplies the findings that decide both the wording and whether the
 * question is asked at all; RestoreSortCopy runs only after a yes. The messages use the rows from
 * 17 down and are cleared between steps. The result tells the caller whether it may go on with the
 * data file name.
 */
#include "opening/interrupted_sort.h"

#include "characters/database.h"
#include "characters/sort_copy_restore.h"
#include "os/file_exists.h"
#include "os/file_names.h"
#include "ui/prompts.h"

namespace opening {
namespace {

// Starts at row 17 so that the name box, drawn on rows 7 to 15 by the name screen, stays in view.
void ClearMessageRows(ui::Screen& screen) {
  screen.ClearArea(1, 17, 80, 25, ui::kWhite, ui::kBlack);
}

std::string Count(std::int32_t characters) {
  return std::to_string(characters) + (characters == 1 ? " character" : " characters");
}

// Keys still waiting are thrown away, so that they do not answer the next prompt.
void Pause(ui::Interface& interface) {
  interface.screen().PutCentred(20, ui::kWhite, ui::kBlack, "[ Press any key ]");
  interface.GetKey();
  interface.FlushKeyboard();
  ClearMessageRows(interface.screen());
}

// What the data file holds beside the copy: nothing the copy lacks, or how
// many characters the copy lacks.
std::string DataFileHolds(const characters::SortCopyFindings& found, const std::string& data,
                          const std::string& copy) {
  const std::string holds = data + (found.data.sound ? " holds " : " is damaged; it holds ");
  // Characters missing from the copy come first, since they are what a restore would lose. A
  // damaged file with three of them reads "... is damaged; it holds 3 characters that ... lacks."
  if (found.only_in_data > 0)
    return holds + Count(found.only_in_data) + " that " + copy + " lacks.";
  if (found.data.characters == 0) return holds + "no character.";
  return holds + Count(found.data.characters) + ", all of them in " + copy + ".";
}

// What each file holds, on rows 17 and 18.
void ShowFindings(ui::Screen& screen, const characters::SortCopyFindings& found,
                  const std::string& data, const std::string& copy) {
  // A damaged copy is reported without a count, unlike a damaged data file, whose count is still
  // shown.
  const std::string held =
      found.copy.sound ? copy + " holds " + Count(found.copy.characters) : copy + " is damaged";
  if (found.data.exists) {
    screen.PutCentred(17, ui::kYellow, ui::kBlack,
                      held + " from before a sort that was cut short;");
    screen.PutCentred(18, ui::kYellow, ui::kBlack, DataFileHolds(found, data, copy));
  } else {
    screen.PutCentred(17, ui::kYellow, ui::kBlack, data + " is missing, but " + held);
    screen.PutCentred(18, ui::kYellow, ui::kBlack, "from a sort that was cut short.");
  }
}

}  // namespace

LeftoverSortCopy OfferSortCopyRestore(ui::Interface& interface, db::Engine& engine,
                                      const std::string& data_file_name) {
  const std::string copy = characters::SortCopyNameFor(data_file_name);
  if (!os::FileExists(engine.Files, copy)) return LeftoverSortCopy::kNone;
  const characters::SortCopyFindings found =
      characters::InspectSortCopy(engine.Files, data_file_name);
  // The answer for every way out that restores nothing. With a data file present it is kNone, and
  // the caller goes on to open that file; without one it is kKept, which stops the caller from
  // offering to create an empty database beside the copy.
  const LeftoverSortCopy declined =
      found.data.exists ? LeftoverSortCopy::kNone : LeftoverSortCopy::kKept;
  const std::string shown_data = os::NameWithExtension(data_file_name);
  const std::string shown_copy = os::NameWithExtension(copy);
  ui::Screen& screen = interface.screen();
  ClearMessageRows(screen);
  ShowFindings(screen, found, shown_data, shown_copy);
  if (!found.Restorable()) {
    // Nothing is put in place of a data file that holds a character the copy
    // lacks.
    screen.PutCentred(19, ui::kLightRed, ui::kBlack,
                      shown_copy + " cannot be restored: both files are kept.");
    Pause(interface);
    return declined;
  }
  const std::string question = " Restore " + shown_data + " from " + shown_copy + "? ";
  bool restore = true;
  // Centres the question: 31 characters give 40 - 16 = 24. The size is cast first, so the
  // subtraction is done in signed numbers.
  const int x = 40 - static_cast<int>(question.size() + 1) / 2;
  const ui::Key key = ui::ReadYesNo(interface, x, 20, question, 1, restore);
  ClearMessageRows(screen);
  // Esc is tested apart from the answer, because `restore` starts out as true.
  if (key == ui::kEsc || !restore) return declined;

  screen.HideCursor();
  screen.PutCentred(18, ui::kWhite, ui::kBlack, "Restoring " + shown_data + ".  Please wait.");
  // The restore reads no key, so the waiting message is put out before it begins.
  interface.Refresh();
  const characters::RestoreOutcome restored = characters::RestoreSortCopy(engine, data_file_name);
  ClearMessageRows(screen);
  if (restored.result == characters::RestoreResult::kRestored) {
    // A name in kept_as means that the replaced data file still exists under that name; the
    // referee is told before the rebuilt database is opened.
    if (!restored.kept_as.empty()) {
      screen.PutCentred(18, ui::kWhite, ui::kBlack,
                        "The replaced " + shown_data + " is kept as " +
                            os::NameWithExtension(restored.kept_as) + ".");
      Pause(interface);
    }
    return LeftoverSortCopy::kRestored;
  }
  screen.PutCentred(18, ui::kLightRed, ui::kBlack,
                    restored.result == characters::RestoreResult::kHeldElsewhere
                        ? shown_data + " is open in another Sagekeep program."
                        : "Unable to rename " + shown_copy + " to " + shown_data + ".");
  Pause(interface);
  // A failed restore gives the caller the same answer as a refusal, after the reason has been
  // shown.
  return declined;
}

}  // namespace opening
