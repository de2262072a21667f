/*
 * Lets the referee choose a database by typing a name or picking from a list, and opens it.
 * SelectDatabase closes the current database, AskForDataFile settles on a file name, and
 * OpenDatabase then opens or creates that file. The outcome is read from database.DatabaseOpen,
 * which EnsureDatabaseOpen tests to decide whether to ask again.
 */
#include "opening/select_database.h"

#include "opening/interrupted_sort.h"
#include "opening/screen_open_decisions.h"
#include "os/file_exists.h"
#include "os/file_names.h"
#include "os/posix_file_system.h"
#include "ui/pick_file.h"
#include "ui/prompts.h"

namespace opening {
namespace {

// Fits the gap in the name screen: the field covers columns 47 to 54, and the printed ".DAT"
// starts at column 55.
constexpr int kMaxTypedName = 8;

void ClearWorkArea(ui::Screen& screen, int fg) { screen.ClearArea(1, 6, 80, 25, fg, ui::kBlack); }

void DrawNameScreen(ui::Screen& screen) {
  ClearWorkArea(screen, ui::kYellow);
  screen.DrawFilledBox(5, 7, 75, 15, ui::kWhite, ui::kBlue, 2);
  screen.PutText(22, 9, ui::kWhite, ui::kBlue, "Enter name of database:          .DAT");
  screen.PutCentred(11, ui::kLightCyan, ui::kBlue, "Wildcards (* and ?) permitted");
  screen.PutCentred(13, ui::kLightCyan, ui::kBlue, "NOTE: Press <Enter> to show a");
  screen.PutCentred(14, ui::kLightCyan, ui::kBlue, "       list of all databases.  ");
}

void DrawCreatingBox(ui::Screen& screen) {
  // As wide as the text of the middle row, 31 characters; change both together.
  const std::string line(31, static_cast<char>(196));
  const char vertical = static_cast<char>(179);
  screen.PutCentred(11, ui::kWhite, ui::kBlack,
                    static_cast<char>(218) + line + static_cast<char>(191));
  // The first part must be a std::string: a plain char plus a literal would be pointer arithmetic,
  // not joined text.
  screen.PutCentred(12, ui::kWhite, ui::kBlack,
                    std::string(1, vertical) + " Creating files.  Please wait. " + vertical);
  screen.PutCentred(13, ui::kWhite, ui::kBlack,
                    static_cast<char>(192) + line + static_cast<char>(217));
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // A text of blanks ends here; substr would throw on npos. Otherwise "  ABC " has its first
  // letter at 2 and its last at 4, which gives a length of 3.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// kSettled goes on to open the file; kLeft is Esc in the name field, and kDeclined a no or a kept
// sort copy further on.
enum class NameOutcome { kSettled, kLeft, kDeclined };

// The name loop of the name screen; on kSettled `name` is the data file.
NameOutcome AskForDataFile(ui::Interface& interface, db::Engine& engine, std::string& name) {
  ui::Screen& screen = interface.screen();
  // Only a file list left without a choice leads back to the name field; every other way returns.
  for (;;) {
    std::string typed;
    if (ui::ReadUpperText(interface, 47, 9, "", kMaxTypedName, 0, typed) == ui::kEsc) {
      return NameOutcome::kLeft;
    }
    name = DataFileNameFor(typed);
    if (os::HasWildcard(name)) {
      screen.HideCursor();
      std::string chosen;
      int code = ui::kNoFileChosen;
      // The field upper-cases what is typed, so the directory is found
      // without regard to case.
      ui::PickFile(interface, engine.Files, os::ResolvePathCase(os::ExpandFileName(name)), chosen,
                   code);
      if (code != ui::kFileChosen) continue;
      name = os::PathWithoutExtension(chosen) + ".DAT";
    }
    // Must come before the test for the data file: when only the sort copy is left, the referee
    // would otherwise be asked to create an empty database.
    if (const LeftoverSortCopy leftover = OfferSortCopyRestore(interface, engine, name);
        leftover != LeftoverSortCopy::kNone) {
      return leftover == LeftoverSortCopy::kRestored ? NameOutcome::kSettled
                                                     : NameOutcome::kDeclined;
    }
    if (os::FileExists(engine.Files, name)) return NameOutcome::kSettled;

    bool create = true;
    const ui::Key key =
        ui::ReadYesNo(interface, 22, 20, " File does not exist. Create it? ", 1, create);
    if (key == ui::kEsc || !create) return NameOutcome::kDeclined;
    screen.HideCursor();
    ClearWorkArea(screen, ui::kWhite);
    DrawCreatingBox(screen);
    interface.Refresh();
    // Nothing has been created yet. The box stays up while SelectDatabase opens the name, and the
    // file is made there.
    return NameOutcome::kSettled;
  }
}

}  // namespace

std::string DataFileNameFor(std::string_view typed) {
  std::string name(TrimBlanks(typed));
  // An empty entry becomes "*" and then "*.DAT", which the wildcard test turns into the list of
  // all databases.
  if (os::BaseName(name).empty()) name = os::PathWithoutExtension(name) + "*";
  return os::PathWithoutExtension(name) + ".DAT";
}

void SelectDatabase(ui::Interface& interface, db::Engine& engine, characters::Database& database) {
  // The old database is given up before the new name is asked for, so leaving the name screen does
  // not bring it back.
  characters::CloseDatabase(engine, database);
  database.DatabaseName.clear();
  database.IndexFileNames = {};
  ui::Screen& screen = interface.screen();
  DrawNameScreen(screen);

  std::string name;
  switch (AskForDataFile(interface, engine, name)) {
    case NameOutcome::kLeft:
      ClearWorkArea(screen, ui::kYellow);
      return;
    case NameOutcome::kDeclined:
      ClearWorkArea(screen, ui::kWhite);
      return;
    case NameOutcome::kSettled:
      // The result is not needed here: the windows have already told the referee about a failure.
      OpenDatabase(interface, engine, database, name);
      ClearWorkArea(screen, ui::kWhite);
      return;
  }
}

bool EnsureDatabaseOpen(ui::Interface& interface, db::Engine& engine,
                        characters::Database& database) {
  // Choosing may end without an open database, after Esc or a failed opening, so the question
  // returns until one is open or the referee declines.
  while (!database.DatabaseOpen) {
    bool choose = true;
    const ui::Key key =
        ui::ReadYesNo(interface, 19, 12, " No database selected.  Choose one now? ", 1, choose);
    if (key == ui::kEsc || !choose) {
      ClearWorkArea(interface.screen(), ui::kWhite);
      return false;
    }
    SelectDatabase(interface, engine, database);
  }
  return true;
}

}  // namespace opening
