/*
 * Carries out one round of the main menu: MainMenuCycle draws the surroundings, lets RunMenu take
 * a choice and hands it to RunMenuItem, which calls the matching entry of the feature table. What
 * must last between rounds is kept in context.state: the last choice, and the request to quit.
 * Repeating the cycle is left to the caller.
 */
#include "app/main_menu.h"

#include "app/banner.h"
#include "app/status_line.h"

namespace app {
namespace {

// Sort and extract works on the closed database and opens it again after.
void SortAndExtract(ShellContext& context) {
  const Features& features = context.features;
  context.interface.screen().ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  if (!features.ensure_database_open || !features.sort_and_extract) return;
  // Without an open database the item ends here, before anything is closed.
  if (!features.ensure_database_open()) return;
  // Taken before Close, so that the sort and the reopening use the same name whatever closing does
  // to the link's.
  const std::string name = context.database.Name();
  context.database.Close();
  features.sort_and_extract(name);
  // Tested here because DatabaseLink wraps close but not open, and calling an empty std::function
  // throws.
  if (context.database.open) context.database.open(name);
}

}  // namespace

ui::Menu MainMenu(bool colour_screen) {
  ui::Menu menu;
  menu.title = "The Sagekeep";
  menu.second_title = "Morvane Products";
  // The order must agree with the constants in RunMenuItem, from kDieRoller to kQuit. Selection is
  // by first letter, so the initials D, V, E, A, L, S, G, R and Q must stay distinct.
  menu.items = {" Die Roller ",         " View Save Chart ",     " Edit/Delete/Print Character ",
                " Add a Character ",    " List Characters ",     " Sort and Extract ",
                " Get a New Database ", " Rebuild Index Files ", " Quit to DOS "};
  menu.columns = 1;
  menu.selection = ui::MenuSelection::kFirstLetter;
  menu.left = 0;
  menu.top = 7;
  menu.box_style = 5;
  menu.margin = 3;
  // Relies on " Quit to DOS " being the last item: Esc leads there.
  menu.esc_rule = ui::MenuEscRule::kToLastItem;
  if (colour_screen) {
    menu.bar_fg = ui::kWhite;
    menu.bar_bg = ui::kMagenta;
    menu.item_fg = ui::kLightCyan;
    menu.item_bg = ui::kBlue;
    menu.box_fg = ui::kWhite;
    menu.first_letter_fg = ui::kYellow;
    menu.title_fg = ui::kYellow;
  } else {
    // Bar and items share a black background here, so the bar stands out only by white against
    // light grey.
    menu.bar_fg = ui::kWhite;
    menu.bar_bg = ui::kBlack;
    menu.item_fg = ui::kLightGrey;
    menu.item_bg = ui::kBlack;
    menu.box_fg = ui::kWhite;
    menu.first_letter_fg = ui::kWhite;
    menu.title_fg = ui::kWhite;
  }
  return menu;
}

void MainMenuCycle(ShellContext& context) {
  ui::Interface& interface = context.interface;
  ui::Screen& screen = interface.screen();
  DrawBanner(screen);
  DrawStatusLine(screen, context.database.Name(), context.database.ReadOnly());
  context.state.clock_shown = true;
  const ui::Menu menu = MainMenu(interface.IsColourScreen());
  screen.HideCursor();
  screen.PutText(1, 22, ui::kWhite, ui::kBlack, "F5 = Die Roller");
  screen.PutText(68, 22, ui::kWhite, ui::kBlack, "F6 = Note Pad");
  int choice = context.state.menu_choice;
  const ui::MenuExit exit = ui::RunMenu(interface, menu, false, choice);
  // Stored before the item runs and whatever the exit, so the next round starts from this choice.
  context.state.menu_choice = static_cast<std::int16_t>(choice);
  // Switched off before any feature draws its own screen.
  context.state.clock_shown = false;
  if (exit == ui::MenuExit::kChosen) RunMenuItem(context, choice);
}

void RunMenuItem(ShellContext& context, int choice) {
  const Features& features = context.features;
  switch (choice) {
    case kDieRoller:
      return CallIfSet(features.run_die_roller);
    case kSaveChart:
      return CallIfSet(features.show_save_chart);
    case kEditCharacter:
      return CallIfSet(features.search_and_browse);
    case kAddCharacter:
      return CallIfSet(features.add_characters);
    case kListCharacters:
      return CallIfSet(features.list_characters);
    case kSortAndExtract:
      return SortAndExtract(context);
    case kNewDatabase:
      return CallIfSet(features.select_database);
    case kRebuildIndexes:
      return CallIfSet(features.rebuild_indexes);
    case kQuit:
      // Only raises the flag; the caller has to look at it after the cycle returns.
      context.state.quit_requested = true;
      return;
    default:
      return;
  }
}

}  // namespace app
