/*
 * Runs the save chart on a scripted keyboard and checks the screens it drew. A test types its
 * whole script first and then calls ShowSaveChart, which returns only when a key in the script
 * leaves the chart, so the script must end with such a key. Marker keys in the script make the
 * console keep a snapshot, and the checks look at those snapshots after the chart has closed.
 * Positions are column, then row, counted from 1, and box characters are given by their code page
 * 437 numbers.
 */
#include "tools/save_chart.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/key_script.h"
#include "tests/support/screen_text.h"
#include "tests/tools/tool_fixture.h"

namespace tools {
namespace {

using testing::ToolFixture;
using ui::testing::K;
using ui::testing::TextAt;

const std::string M = K(ui::kF9);  // the snapshot marker: no chart command

TEST(SaveChart, ShowsEveryRowAndTheKeyLine) {
  ToolFixture f;
  // The marker comes first, so the snapshot shows the chart while it waits for its first key.
  f.console.Type(M + "q");
  ShowSaveChart(f.interface);
  ASSERT_EQ(f.shots(), 1);
  const ui::Screen& s = f.shot(0);
  EXPECT_EQ(s.At(10, 3).ch, 213);  // single sides, double top
  EXPECT_EQ(TextAt(s, 35, 4, 10), "SAVE CHART");
  EXPECT_EQ(s.At(35, 4).fg, ui::kYellow);
  EXPECT_EQ(TextAt(s, 12, 5, 57), std::string(57, static_cast<char>(196)));
  EXPECT_EQ(TextAt(s, 28, 6, 24), "Save at Eleven or Better");
  EXPECT_EQ(TextAt(s, 28, 7, 24), "(No Modifiers for 10-14)");
  EXPECT_EQ(s.At(28, 7).fg, ui::kLightGreen);
  EXPECT_EQ(TextAt(s, 23, 9, 34), "Attribute                 Modifier");
  EXPECT_EQ(s.At(23, 9).fg, ui::kLightRed);
  // Eleven rows but only ten modifiers: the last row, 25, has "Automatic Success" in the
  // modifier's place. Scores 10 to 14 have no row, as the heading says that they get no modifier.
  const std::string rows[] = {"    9", "15-16", "   17", "   18", "   19", "   20",
                              "   21", "   22", "   23", "   24", "   25"};
  const std::string mods[] = {"-1", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9"};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(TextAt(s, 23, 10 + i, 5), rows[i]);
    EXPECT_EQ(s.At(23, 10 + i).fg, ui::kLightCyan);
    if (i < 10) {
      EXPECT_EQ(TextAt(s, 52, 10 + i, 2), mods[i]);
    }
  }
  EXPECT_EQ(TextAt(s, 45, 20, 17), "Automatic Success");
  EXPECT_EQ(s.At(45, 20).fg, ui::kYellow);
  const std::string key_line = " <F1> => Help   <F2> => Table [1-8]   <Q> => Quit  ";
  // The string counts from 0 and the screen from 1, so column 2 is index 1. Fill takes indexes 1
  // to 13, the 51 characters of the keys 14 to 64, and fill again 65 to 78.
  const std::string row25 = s.RowText(25);
  EXPECT_EQ(row25[0], ' ');
  // Columns 2–79: (78 − 51) div 2 = 13 fill characters, the keys, 14 more.
  EXPECT_EQ(row25.substr(1, 13), std::string(13, static_cast<char>(176)));
  EXPECT_EQ(row25.substr(14, key_line.size()), key_line);
  EXPECT_EQ(row25.substr(14 + key_line.size(), 14), std::string(14, static_cast<char>(176)));
  EXPECT_EQ(row25[79], ' ');
  // Q leaves: window closed, row 25 cleared.
  EXPECT_EQ(f.interface.OpenWindows(), 0);
  EXPECT_EQ(f.screen().RowText(25), std::string(80, ' '));
}

TEST(SaveChart, HelpShowsTwelveLinesAndClosesOnAnyKey) {
  // Without colours the texts and places stay the same and only the attributes change.
  for (const bool colours : {true, false}) {
    ToolFixture f(colours);
    // The marker also reaches the program as a key. The second one is therefore snapped with the
    // help open and then closes it as "any key", the third finds the chart again, and Esc leaves.
    f.console.Type(M + K(ui::kF1) + M + M + K(ui::kEsc));
    ShowSaveChart(f.interface);
    ASSERT_EQ(f.shots(), 3);
    const ui::Screen& help = f.shot(1);
    EXPECT_EQ(f.windows_at(1), 2);
    const int fg = colours ? ui::kBlue : ui::kWhite, bg = colours ? ui::kLightGrey : ui::kBlack;
    EXPECT_EQ(TextAt(help, 34, 3, 22), "ADDITIONAL INFORMATION");
    EXPECT_EQ(help.At(34, 3).fg, fg);
    EXPECT_EQ(help.At(34, 3).bg, bg);
    EXPECT_EQ(TextAt(help, 20, 5, 50), "The Attribute column represents the character's   ");
    EXPECT_EQ(TextAt(help, 20, 13, 51), "s/he would only need to roll a 9 because a modifier");
    EXPECT_EQ(TextAt(help, 20, 16, 51), "save because a modifier of -1 is added to the roll.");
    EXPECT_EQ(TextAt(help, 37, 19, 17), "[ Press any key ]");
    EXPECT_EQ(help.At(14, 3).bg, ui::kBlack);  // shadow
    // The key closed only the pop-up: the chart is back as it was.
    EXPECT_EQ(f.shot(2), f.shot(0));
    EXPECT_EQ(f.windows_at(2), 1);
  }
}

TEST(SaveChart, LowScoreTableShowsFumbleInRed) {
  for (const bool colours : {true, false}) {
    ToolFixture f(colours);
    // The first marker snaps the table and closes it, F2 opens it again, and the first q closes
    // only that pop-up. The second marker then finds the chart, and the last q leaves it.
    f.console.Type(K(ui::kF2) + M + K(ui::kF2) + "q" + M + "q");
    ShowSaveChart(f.interface);
    ASSERT_EQ(f.shots(), 2);
    const ui::Screen& table = f.shot(0);
    const int fg = colours ? ui::kBlue : ui::kWhite, bg = colours ? ui::kCyan : ui::kBlack;
    EXPECT_EQ(TextAt(table, 30, 5, 10), "SAVE CHART");
    EXPECT_EQ(table.At(30, 5).fg, ui::kWhite);
    EXPECT_EQ(table.At(30, 5).bg, bg);
    EXPECT_EQ(TextAt(table, 17, 6, 37), std::string(37, static_cast<char>(196)));
    EXPECT_EQ(table.At(17, 6).fg, fg);
    EXPECT_EQ(TextAt(table, 23, 7, 24), "Save at Eleven or Better");
    EXPECT_EQ(TextAt(table, 18, 9, 34), "Attribute                 Modifier");
    EXPECT_EQ(table.At(18, 9).fg, ui::kWhite);
    EXPECT_EQ(TextAt(table, 22, 10, 29), "1                      FUMBLE");
    EXPECT_EQ(table.At(45, 10).fg, ui::kRed);
    EXPECT_EQ(table.At(22, 10).fg, fg);
    for (int score = 2; score <= 8; ++score) {
      // Score 2 stands in row 11 with -8 and score 8 in row 17 with -2. One digit, 24 blanks and
      // two characters make the 27 compared.
      EXPECT_EQ(TextAt(table, 22, 9 + score, 27),
                std::to_string(score) + std::string(24, ' ') + "-" + std::to_string(10 - score));
    }
    EXPECT_EQ(TextAt(table, 27, 19, 17), "[ Press any key ]");
    // Q in the pop-up closed it and did not leave the chart.
    EXPECT_EQ(f.windows_at(1), 1);
    EXPECT_EQ(TextAt(f.shot(1), 35, 4, 10), "SAVE CHART");
  }
}

TEST(SaveChart, OtherKeysDoNothing) {
  ToolFixture f;
  // The keys between the two markers must leave the screen unchanged. The capital Q shows that
  // quitting ignores case.
  f.console.Type(M + K(ui::kF3) + "x#" + K(ui::kEnter) + K(ui::kMouseLeftButton) + M + "Q");
  ShowSaveChart(f.interface);
  ASSERT_EQ(f.shots(), 2);
  EXPECT_EQ(f.shot(1), f.shot(0));
  // An unread rest of the script would mean that one of the earlier keys had already left the
  // chart.
  EXPECT_TRUE(f.console.ScriptDone());
}

}  // namespace
}  // namespace tools
