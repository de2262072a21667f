/*
 * Runs the loop of a one-die pop-up: sides, roll, result, again or not. The number of sides and
 * the yes/no answer live outside the loop, so a new round starts from the previous ones.
 */
#include "tools/quick_die_window.h"

#include <string>

#include "ui/prompts.h"

namespace tools {
namespace {

// "00" for 100, otherwise left-aligned in two columns.
std::string ResultText(int roll) {
  if (roll == 100) return "00";
  std::string text = std::to_string(roll);
  // The blank wipes the second digit of an earlier result: a 4 rolled after a 57 would otherwise
  // read "47".
  if (text.size() < 2) text += ' ';
  return text;
}

}  // namespace

void QuickDieWindow(ui::Interface& interface, os::RandomSource& random) {
  const int fg = interface.IsColourScreen() ? ui::kBlue : ui::kWhite;
  const int bg = ui::kLightGrey;
  if (!interface.OpenWindow(60, 2, 80, 8, fg, bg, 6)) return;
  ui::Screen& screen = interface.screen();
  screen.PutText(66, 3, fg, bg, "Die :");
  screen.PutText(64, 5, fg, bg, "Result:");
  screen.PutText(64, 7, fg, bg, "Again?:");
  int sides = 100;
  bool again = true;
  for (;;) {
    interface.FlushKeyboard();
    if (ui::ReadNumber(interface, 72, 3, 3, "", 0, sides, 1, 100) == ui::kEsc) break;
    random.SeedFromTimeOfDay(interface.clock());
    screen.PutText(72, 5, ui::kRed, bg, ResultText(random.Between(1, sides)));
    // Esc here keeps the answer shown, as with any prompt.
    ui::ReadYesNo(interface, 72, 7, "", 0, again);
    if (!again) break;
  }
  interface.CloseWindow();
  interface.FlushKeyboard();
}

}  // namespace tools
