/*
 * Runs the die roller as a loop of asking, rolling and answering. Run prepares the screen once;
 * each pass then rolls, shows the sum and waits for an answer. Y goes back through AskDice, while
 * R keeps sides_ and rolls_ and goes straight to RollAll. AskDice and ShowSum share
 * sum_box_shown_, which tells whether the sum box is still on the screen.
 */
#include "tools/die_roller.h"

#include <cstdio>
#include <string>

#include "os/ascii_case.h"
#include "ui/prompts.h"
#include "ui/tones.h"

namespace tools {
namespace {

constexpr int kMaxSides = 100;
constexpr int kMaxRolls = 30;
// Two columns are drawn, so kMaxRolls must not exceed twice this number.
constexpr int kRollsPerColumn = 15;

// The width is a minimum: 7 in width 3 gives two blanks and the digit, and a longer number is not
// cut.
std::string RightAligned(int n, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%*d", width, n);
  return buffer;
}

class DieRoller {
 public:
  DieRoller(ui::Interface& interface, os::RandomSource& random)
      : interface_(interface), random_(random), screen_(interface.screen()) {}
  void Run();

 private:
  void Prepare();
  // False when the referee left with Esc (or a window could not be opened).
  bool AskDice();
  void RollAll();
  void ShowSum();
  // Y, N or R.
  char ReadAnswer();

  ui::Interface& interface_;
  os::RandomSource& random_;
  ui::Screen& screen_;
  int sides_ = kMaxSides;
  int rolls_ = kMaxRolls;
  int sum_ = 0;
  bool sum_box_shown_ = false;
};

void DieRoller::Prepare() {
  screen_.HideCursor();
  screen_.ClearArea(1, 1, ui::kColumns, ui::kRows, ui::kWhite, ui::kBlack);
  random_.SeedFromTimeOfDay(interface_.clock());
  ui::PromptSettings& prompt = interface_.settings().prompt;
  prompt.cursor_at_start = true;
  prompt.field_fg = ui::kWhite;
  prompt.field_bg = ui::kRed;
  prompt.error_fg = ui::kWhite;
  prompt.error_bg = ui::kRed;
  prompt.error_row = 25;

  screen_.DrawFilledBox(1, 2, 80, 3, ui::kWhite, ui::kBlue, 0);
  screen_.DrawHorizLine(1, 80, 1, ui::kWhite, ui::kBlue, 1);
  screen_.DrawHorizLine(1, 80, 4, ui::kWhite, ui::kBlue, 1);
  screen_.PutCentred(2, ui::kWhite, ui::kBlue, "The Sagekeep Die Roller");
  screen_.PutCentred(3, ui::kWhite, ui::kBlue, "-= Morvane Products =-");
}

bool DieRoller::AskDice() {
  screen_.ClearArea(1, 5, 80, 24, ui::kLightCyan, ui::kBlack);
  // The clearing above wiped the sum box, so ShowSum has to draw it again.
  sum_box_shown_ = false;
  if (!interface_.OpenWindow(13, 9, 67, 11, ui::kYellow, ui::kBlue, 6)) return false;
  screen_.PutText(15, 10, ui::kYellow, ui::kBlue,
                  "What sided die do you wish to roll? [d100 max]: ");
  screen_.PutCentred(23, ui::kWhite, ui::kBlack, "[ Press <ESC> to abort ]");
  // Counts the windows opened here, so the closing loop matches whether one or both questions were
  // reached.
  int windows = 1;
  bool asked = ui::ReadNumber(interface_, 63, 10, 3, "", 0, sides_, 1, kMaxSides) != ui::kEsc;
  if (asked) {
    asked = interface_.OpenWindow(20, 13, 59, 15, ui::kLightCyan, ui::kBlue, 6);
    if (asked) {
      ++windows;
      screen_.PutText(22, 14, ui::kLightCyan, ui::kBlue, "Roll it how many times? [Max 30] ");
      asked = ui::ReadNumber(interface_, 55, 14, 2, "", 0, rolls_, 1, kMaxRolls) != ui::kEsc;
    }
  }
  for (; windows > 0; --windows) interface_.CloseWindow();
  if (!asked) screen_.ClearArea(1, 6, 80, 22, ui::kYellow, ui::kBlack);
  return asked;
}

void DieRoller::RollAll() {
  sum_ = 0;
  for (int i = 1; i <= rolls_; ++i) {
    const int r = random_.Between(1, sides_);
    const bool left = i <= kRollsPerColumn;
    // Rolls 1–15 take rows 7–21 on the left and 16–30 the same rows on the right: roll 16 lands on
    // 16 - 9 = 7.
    const int row = left ? i + 6 : i - 9;
    screen_.PutText(left ? 10 : 57, row, ui::kLightCyan, ui::kBlack,
                    "Roll #" + RightAligned(i, 2) + ": ");
    // Three places hold the largest roll, 100, and let a shorter number overwrite all the digits
    // of the roll before it.
    screen_.PutText(left ? 20 : 67, row, ui::kYellow, ui::kBlack, RightAligned(r, 3));
    sum_ += r;
  }
}

void DieRoller::ShowSum() {
  // Rolls are written in columns 10–22 and 57–69, beside the box, so after R it still stands and
  // only its text is rewritten.
  if (!sum_box_shown_) {
    screen_.DrawFilledBox(29, 11, 52, 15, ui::kWhite, ui::kMagenta, 1);
    sum_box_shown_ = true;
  }
  // Four places are enough for the largest sum, 30 × 100 = 3000.
  screen_.PutText(32, 12, ui::kWhite, ui::kMagenta, "SUM of rolls: " + RightAligned(sum_, 4));
  screen_.PutText(31, 14, ui::kWhite, ui::kMagenta, "Roll again?  (Y/N/R)");
  // Removes the Esc hint that AskDice wrote, since ReadAnswer takes only Y, N and R.
  screen_.ClearRow(23, ui::kWhite, ui::kBlack);
}

char DieRoller::ReadAnswer() {
  for (;;) {
    const ui::Key key = interface_.GetKey();
    const char upper = os::AsciiUpper(static_cast<char>(key));
    if (upper == 'Y' || upper == 'N' || upper == 'R') return upper;
    interface_.Play(ui::ErrorTone());
  }
}

void DieRoller::Run() {
  Prepare();
  // Starting as if Y had been pressed sends the first pass through the questions.
  char answer = 'Y';
  for (;;) {
    if (answer == 'Y' && !AskDice()) return;
    RollAll();
    ShowSum();
    answer = ReadAnswer();
    if (answer == 'N') {
      screen_.ClearArea(1, 7, 80, 24, ui::kWhite, ui::kBlack);
      return;
    }
  }
}

}  // namespace

void RunDieRoller(ui::Interface& interface, os::RandomSource& random) {
  DieRoller(interface, random).Run();
}

}  // namespace tools
