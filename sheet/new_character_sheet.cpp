#include "sheet/new_character_sheet.h"

#include <cstdint>

#include "printout/sheet_format.h"
#include "sheet/ability_scores.h"
#include "ui/tones.h"

namespace sheet {
namespace {

constexpr int kLowestRoll = 8;
constexpr int kRollSpread = 11;  // 8 … 18

// Reads keys until Y or N (either case); every other key sounds the error
// tone. True for Y.
bool AskYesOrNo(ui::Interface& interface) {
  for (;;) {
    const ui::Key key = interface.GetKey();
    if (key == 'Y' || key == 'y') return true;
    if (key == 'N' || key == 'n') return false;
    interface.Play(ui::ErrorTone());
  }
}

int Roll(os::RandomSource& random) { return random.Below(kRollSpread) + kLowestRoll; }

// Strength first, then Intelligence … Will in sheet order; Renown is not
// rolled.
// The generator is reseeded from the time of day first, so every set starts
// from the moment it was asked for.
void RollAbilities(const os::Clock& clock, os::RandomSource& random, characters::SheetValues& v) {
  random.SeedFromTimeOfDay(clock);
  v.Strength = printout::RightAligned(std::to_string(Roll(random)), 2);
  for (std::uint8_t* ability : AbilityScores(v)) {
    if (ability != &v.Renown) *ability = static_cast<std::uint8_t>(Roll(random));
  }
  v.Renown = 0;
}

void ShowRolls(ui::Screen& screen, characters::SheetValues& v) {
  screen.PutText(21, 14, ui::kWhite, ui::kBlue, v.Strength);
  int row = 15;
  for (const std::uint8_t* ability : AbilityScores(v)) {
    screen.PutText(21, row++, ui::kWhite, ui::kBlue, printout::Decimal(*ability, 2));
  }
  screen.PutBetween(40, 75, 16, ui::kWhite, ui::kRed, "Are these rolls okay?");
  screen.PutBetween(40, 75, 17, ui::kWhite, ui::kRed, "[ Y or N ]");
  screen.PutBetween(40, 75, 19, ui::kWhite, ui::kRed, "NOTE: You may edit these");
  screen.PutBetween(40, 75, 20, ui::kWhite, ui::kRed, "      rolls later.      ");
}

bool AskForGeneration(ui::Interface& interface) {
  ui::Screen& screen = interface.screen();
  screen.HideCursor();
  const bool opened = interface.OpenWindow(5, 10, 75, 13, ui::kYellow, ui::kMagenta, 9);
  screen.PutCentred(11, ui::kWhite, ui::kMagenta,
                    "Do you want to automatically generate your character?");
  screen.PutCentred(12, ui::kWhite, ui::kMagenta, "[Y or N]");
  const bool generate = AskYesOrNo(interface);
  if (opened) interface.CloseWindow();
  return generate;
}

}  // namespace

characters::SheetValues BlankSheet() {
  characters::SheetValues blank;
  blank.PCStatus = "NPC";
  return blank;
}

void NewCharacterSheet(ui::Interface& interface, os::RandomSource& random,
                       characters::SheetValues& values) {
  characters::SheetValues sheet = BlankSheet();
  if (AskForGeneration(interface)) {
    interface.screen().DrawFilledBox(40, 14, 75, 22, ui::kWhite, ui::kRed, 2);
    do {
      RollAbilities(interface.clock(), random, sheet);
      ShowRolls(interface.screen(), sheet);
    } while (!AskYesOrNo(interface));
  }
  values = sheet;
}

}  // namespace sheet
