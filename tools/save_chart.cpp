/*
 * Shows a full-screen chart of saving throw modifiers and answers keys until Q or Esc.
 * ShowSaveChart builds a short-lived SaveChart, whose Run draws the chart and opens a pop-up over
 * it on F1 or F2. A pop-up that opens draws itself and ends in WaitAndClose, which hands control
 * back to the key loop.
 */
#include "tools/save_chart.h"

#include <string>
#include <string_view>

namespace tools {
namespace {

constexpr std::string_view kHeading = "Attribute                 Modifier";

// Rows are padded to one width so that centring lines up their columns. The modifier of 25 is
// blank because DrawChart writes words in its place.
constexpr std::string_view kChartRows[] = {
    "    9                        -1   ", "15-16                        +1   ",
    "   17                        +2   ", "   18                        +3   ",
    "   19                        +4   ", "   20                        +5   ",
    "   21                        +6   ", "   22                        +7   ",
    "   23                        +8   ", "   24                        +9   ",
    "   25                             ",
};

constexpr std::string_view kHelpLines[] = {
    "The Attribute column represents the character's   ",
    "ability score, such as Strength, Dexterity, etc.  ",
    "When a character needs to make a save versus one  ",
    "of these abilities, the character must roll an    ",
    "eleven or better to save. The previous table shows",
    "the modifiers for this roll.  For instance, if a  ",
    "character is making a roll vs. STR, s/he must roll",
    "an eleven to save, but if his/her Strength is 17, ",
    "s/he would only need to roll a 9 because a modifier",
    "of +2 is added to his/her roll.  Likewise if his/ ",
    "her Strength is 9, s/he would need to roll a 12 to",
    "save because a modifier of -1 is added to the roll.",
};

// Score 1 is not listed, as ShowLowScores draws that row itself in two colours. The roll needed is
// 11 minus the modifier: a score of 8 has -2 and needs 13.
constexpr std::string_view kLowScoreRows[] = {
    "2                        -8", "3                        -7", "4                        -6",
    "5                        -5", "6                        -4", "7                        -3",
    "8                        -2",
};

constexpr std::string_view kKeyLine = " <F1> => Help   <F2> => Table [1-8]   <Q> => Quit  ";
constexpr char kKeyLineFill = static_cast<char>(176);
constexpr int kKeyLineWidth = 78;

struct Colours {
  int fg, bg;
};

class SaveChart {
 public:
  // Both colour pairs are settled once, here; a monochrome screen gets white on black for either
  // pop-up. The object keeps references, so the interface must outlive it.
  explicit SaveChart(ui::Interface& interface)
      : interface_(interface),
        screen_(interface.screen()),
        help_(interface.IsColourScreen() ? Colours{ui::kBlue, ui::kLightGrey}
                                         : Colours{ui::kWhite, ui::kBlack}),
        table_(interface.IsColourScreen() ? Colours{ui::kBlue, ui::kCyan}
                                          : Colours{ui::kWhite, ui::kBlack}) {}
  void Run();

 private:
  void DrawChart();
  void ShowHelp();
  void ShowLowScores();
  void WaitAndClose();

  ui::Interface& interface_;
  ui::Screen& screen_;
  Colours help_;
  Colours table_;
};

void SaveChart::DrawChart() {
  screen_.PutCentred(4, ui::kYellow, ui::kBlue, "SAVE CHART");
  screen_.DrawHorizLine(12, 68, 5, ui::kWhite, ui::kBlue, 1);
  screen_.PutCentred(6, ui::kLightGreen, ui::kBlue, "Save at Eleven or Better");
  screen_.PutCentred(7, ui::kLightGreen, ui::kBlue, "(No Modifiers for 10-14)");
  screen_.PutCentred(9, ui::kLightRed, ui::kBlue, kHeading);
  int row = 10;
  for (std::string_view text : kChartRows)
    screen_.PutCentred(row++, ui::kLightCyan, ui::kBlue, text);
  // Must follow the loop: the row for 25 is the eleventh, on screen row 20, and its trailing
  // blanks would wipe these words.
  screen_.PutText(45, 20, ui::kYellow, ui::kBlue, "Automatic Success");

  // The key text is 51 characters long, so 13 fill characters go on its left, (78 - 51) / 2, and
  // resize adds the other 14 on the right.
  const std::size_t left = (kKeyLineWidth - kKeyLine.size()) / 2;
  std::string key_line(left, kKeyLineFill);
  key_line += kKeyLine;
  key_line.resize(kKeyLineWidth, kKeyLineFill);
  screen_.PutText(2, 25, ui::kWhite, ui::kBlack, key_line);
}

// Waits for a key straight from the keyboard, drops any others typed ahead,
// and closes the pop-up.
void SaveChart::WaitAndClose() {
  interface_.ReadKeyDirect();
  // Without this, a Q typed ahead in the pop-up would reach the loop in Run and close the whole
  // chart.
  interface_.FlushKeyboard();
  interface_.CloseWindow();
}

void SaveChart::ShowHelp() {
  if (!interface_.OpenWindow(15, 2, 75, 20, help_.fg, help_.bg, 9)) return;
  screen_.PutBetween(15, 75, 3, help_.fg, help_.bg, "ADDITIONAL INFORMATION");
  int row = 5;
  for (std::string_view line : kHelpLines)
    screen_.PutBetween(15, 75, row++, help_.fg, help_.bg, line);
  screen_.PutBetween(15, 75, 19, help_.fg, help_.bg, "[ Press any key ]");
  WaitAndClose();
}

void SaveChart::ShowLowScores() {
  const auto [fg, bg] = table_;
  if (!interface_.OpenWindow(15, 4, 55, 20, fg, bg, 9)) return;
  // Columns 5 to 65 reach past the window's 15 to 55, but both spans have column 35 as their
  // middle.
  screen_.PutBetween(5, 65, 5, ui::kWhite, bg, "SAVE CHART");
  screen_.DrawHorizLine(17, 53, 6, fg, bg, 1);
  screen_.PutBetween(5, 65, 7, ui::kWhite, bg, "Save at Eleven or Better");
  screen_.PutBetween(5, 65, 9, ui::kWhite, bg, kHeading);
  screen_.PutText(22, 10, fg, bg, "1");
  screen_.PutText(45, 10, ui::kRed, bg, "FUMBLE");
  int row = 11;
  for (std::string_view text : kLowScoreRows) screen_.PutBetween(5, 65, row++, fg, bg, text);
  screen_.PutBetween(5, 65, 19, fg, bg, "[ Press any key ]");
  WaitAndClose();
}

void SaveChart::Run() {
  screen_.ClearArea(1, 1, ui::kColumns, ui::kRows, ui::kWhite, ui::kBlack);
  if (!interface_.OpenWindow(10, 3, 70, 22, ui::kLightGreen, ui::kBlue, 4)) return;
  DrawChart();
  for (;;) {
    const ui::Key key = interface_.GetKey();
    if (key == ui::kF1) {
      ShowHelp();
    } else if (key == ui::kF2) {
      ShowLowScores();
    } else if (key == 'Q' || key == 'q' || key == ui::kEsc) {
      break;
    }
  }
  interface_.CloseWindow();
  // The key line on row 25 lies below the chart's window, which ends at row 22, so closing the
  // window does not remove it.
  screen_.ClearRow(25, ui::kWhite, ui::kBlack);
}

}  // namespace

void ShowSaveChart(ui::Interface& interface) { SaveChart(interface).Run(); }

}  // namespace tools
