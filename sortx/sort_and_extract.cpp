/*
 * Runs the menu loop that joins extraction and sorting. The name of the database being worked on
 * is the only state kept between rounds: a finished extraction moves it to the target, and the
 * sort question that follows then applies to that target. Steps that are abandoned or fail lead
 * back to the menu.
 */
#include "sortx/sort_and_extract.h"

#include <optional>

#include "sortx/database_sort.h"
#include "sortx/extract.h"
#include "sortx/sortx_screen.h"

namespace sortx {
namespace {

// The operation menu; X, S or Q (Esc counts as Q).
char ChooseOperation(ui::Interface& interface) {
  ui::Screen& screen = interface.screen();
  ClearWorkArea(screen);
  interface.OpenWindow(10, 10, 71, 16, ui::kWhite, ui::kBlue, 2);
  screen.Set(10, 12, {204, ui::kWhite, ui::kBlue});
  screen.Set(71, 12, {185, ui::kWhite, ui::kBlue});
  screen.DrawHorizLine(11, 70, 12, ui::kWhite, ui::kBlue, 2);
  screen.PutCentred(11, ui::kYellow, ui::kBlue, "Type of operation to be done:");
  screen.PutCentred(13, ui::kLightGreen, ui::kBlue, "X - Extract and sort");
  screen.PutCentred(14, ui::kLightGreen, ui::kBlue, "S - Sort database   ");
  screen.PutCentred(15, ui::kLightGreen, ui::kBlue, "Q - Quit            ");
  // Relies on the three lines being equally long: the trailing spaces bring each to 20 characters,
  // so centring puts X, S and Q in the same column.
  screen.RecolourArea(30, 13, 30, 15, ui::kWhite, ui::kBlue);
  const std::optional<char> choice = ReadChoice(interface, "XSQ");
  interface.CloseWindow();
  return choice.value_or('Q');
}

// Extracts into a database the referee names; its data file name, or
// nothing when the referee left before anything was opened.
std::optional<std::string> Extract(ui::Interface& interface, db::Engine& engine,
                                   const std::string& working_name) {
  std::optional<std::string> target = AskTargetName(interface, working_name);
  if (!target) return std::nullopt;
  const std::optional<Criterion> criterion = AskCriterion(interface);
  if (!criterion) return std::nullopt;
  if (!ExtractCharacters(interface, engine, working_name, *target, *criterion)) return std::nullopt;
  return target;
}

}  // namespace

void SortAndExtract(ui::Interface& interface, db::Engine& engine, const std::string& databaseName) {
  interface.screen().HideCursor();
  std::string working_name = databaseName;
  for (;;) {
    const char operation = ChooseOperation(interface);
    if (operation == 'Q') return;
    bool extracted = false;
    if (operation == 'X') {
      const std::optional<std::string> target = Extract(interface, engine, working_name);
      // The working name is still unchanged here, so after a failed extraction the menu goes on
      // with the earlier database.
      if (!target) continue;
      working_name = *target;
      extracted = true;
    }
    // Esc skips just the sort; an extraction already made stays, and its target remains the
    // working database.
    if (const std::optional<char> key = ChooseSort(interface, extracted)) {
      SortDatabase(interface, engine, working_name, *key);
    }
  }
}

}  // namespace sortx
