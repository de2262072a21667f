#include "tools/die_roller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/key_script.h"
#include "tests/support/screen_text.h"
#include "tests/tools/tool_fixture.h"
#include "tools/quick_die_window.h"
#include "ui/tones.h"

namespace tools {
namespace {

using testing::ToolFixture;
using ui::testing::K;
using ui::testing::TextAt;

const std::string M = K(ui::kF9);  // the snapshot marker, refused at "Roll again?"

TEST(DieRoller, OneSidedDieThirtyTimesShowsThirtyOnesAndSum30) {
  ToolFixture f;
  f.console.Type("1\r\r" + M + "n");
  RunDieRoller(f.interface, f.random);
  ASSERT_EQ(f.shots(), 1);
  const ui::Screen& s = f.shot(0);
  EXPECT_EQ(TextAt(s, 1, 2, 80).find("The Sagekeep Die Roller"), 28u);
  for (int i = 1; i <= 15; ++i) {
    EXPECT_EQ(TextAt(s, 10, i + 6, 13),
              "Roll #" + std::string(i < 10 ? " " : "") + std::to_string(i) + ":   1");
    EXPECT_EQ(TextAt(s, 57, i + 6, 13), "Roll #" + std::to_string(i + 15) + ":   1");
  }
  EXPECT_EQ(s.At(20, 7).fg, ui::kYellow);
  EXPECT_EQ(s.At(10, 7).fg, ui::kLightCyan);
  EXPECT_EQ(TextAt(s, 32, 12, 18), "SUM of rolls:   30");
  EXPECT_EQ(TextAt(s, 31, 14, 20), "Roll again?  (Y/N/R)");
  EXPECT_EQ(s.At(29, 11).ch, 218);
  EXPECT_EQ(s.At(40, 12).bg, ui::kMagenta);
  EXPECT_EQ(TextAt(s, 1, 23, 80), std::string(80, ' '));  // the Esc hint is gone
  EXPECT_EQ(f.windows_at(0), 0);
  ASSERT_EQ(f.sound.sequences.size(), 1u);  // the marker is refused
  EXPECT_EQ(f.sound.sequences[0], ui::ErrorTone());
  // N clears the rolls and leaves.
  EXPECT_EQ(TextAt(f.screen(), 1, 7, 80), std::string(80, ' '));
  EXPECT_EQ(f.interface.OpenWindows(), 0);
}

// R rolls the same dice again in place without asking and keeps the box.
TEST(DieRoller, RRollsAgainWithoutQuestionsAndKeepsTheSumBox) {
  ToolFixture f;
  f.SeedClockAt(4242);
  os::RandomSource expected(4242);
  f.console.Type("6\r12\r" + M + "R" + M + "N");
  RunDieRoller(f.interface, f.random);
  ASSERT_EQ(f.shots(), 2);
  for (int pass = 0; pass < 2; ++pass) {
    const ui::Screen& s = f.shot(pass);
    int sum = 0;
    for (int i = 1; i <= 12; ++i) {
      const int roll = expected.Between(1, 6);
      sum += roll;
      EXPECT_EQ(TextAt(s, 20, i + 6, 3), "  " + std::to_string(roll)) << pass << " " << i;
    }
    EXPECT_EQ(TextAt(s, 10, 19, 20), std::string(20, ' '));  // no 13th roll
    EXPECT_EQ(TextAt(s, 57, 7, 20), std::string(20, ' '));
    EXPECT_EQ(TextAt(s, 32, 12, 18),
              "SUM of rolls: " + std::string(sum < 10 ? "   " : "  ") + std::to_string(sum));
    EXPECT_EQ(s.At(29, 11).ch, 218);
    EXPECT_EQ(TextAt(s, 24, 10, 33), std::string(33, ' '));  // no question
    EXPECT_EQ(f.windows_at(pass), 0);
  }
}

// Y clears the rolls and asks again with the last die and count as the
// defaults.
TEST(DieRoller, YClearsTheRollsAndOffersTheLastDiceAsDefaults) {
  ToolFixture f;
  // After the marker the first key no longer empties the field: Del twice does.
  f.console.Type("20\r12\rY" + M + "\r" + M + K(ui::kDel) + K(ui::kDel) + "3\r" + M + "N");
  RunDieRoller(f.interface, f.random);
  ASSERT_EQ(f.shots(), 3);
  EXPECT_EQ(TextAt(f.shot(0), 63, 10, 3), "20 ");
  EXPECT_EQ(TextAt(f.shot(0), 10, 7, 13), std::string(13, ' '));
  EXPECT_EQ(TextAt(f.shot(0), 57, 7, 13), std::string(13, ' '));
  EXPECT_EQ(TextAt(f.shot(1), 55, 14, 2), "12");
  // The questions, each in its own window, and the Esc hint below them.
  EXPECT_EQ(TextAt(f.shot(1), 15, 10, 48), "What sided die do you wish to roll? [d100 max]: ");
  EXPECT_EQ(f.shot(1).At(15, 10).fg, ui::kYellow);
  EXPECT_EQ(TextAt(f.shot(1), 22, 14, 33), "Roll it how many times? [Max 30] ");
  EXPECT_EQ(f.shot(1).At(22, 14).fg, ui::kLightCyan);
  EXPECT_EQ(f.shot(1).At(55, 14).bg, ui::kRed);  // the entry field
  EXPECT_EQ(TextAt(f.shot(1), 28, 23, 24), "[ Press <ESC> to abort ]");
  EXPECT_EQ(f.windows_at(0), 1);
  EXPECT_EQ(f.windows_at(1), 2);
  const ui::Screen& s = f.shot(2);
  for (int i = 1; i <= 3; ++i) {
    const int roll = std::stoi(TextAt(s, 20, i + 6, 3));
    EXPECT_GE(roll, 1);
    EXPECT_LE(roll, 20);
  }
  EXPECT_EQ(TextAt(s, 10, 10, 13), std::string(13, ' '));
}

TEST(DieRoller, EscAtEitherQuestionLeavesWithNoWindowOpen) {
  for (const std::string& keys : {K(ui::kEsc), "\r" + K(ui::kEsc), "7\r" + K(ui::kEsc)}) {
    ToolFixture f;
    f.console.Type(keys);
    RunDieRoller(f.interface, f.random);
    EXPECT_TRUE(f.console.ScriptDone());
    EXPECT_EQ(f.interface.OpenWindows(), 0);
    for (int row = 6; row <= 22; ++row)
      EXPECT_EQ(TextAt(f.screen(), 1, row, 80), std::string(80, ' '));
    EXPECT_EQ(TextAt(f.screen(), 1, 3, 80).find("-= Morvane Products =-"), 28u);
  }
}

TEST(DieRoller, RefusesDiceOutOfRangeAndNonNumbers) {
  struct Case {
    std::string typed;
    std::string message;
  };
  for (const Case& c :
       {Case{"0", "Error value must be in the range 1 to 100 - press any key to resume"},
        Case{"101", "Error value must be in the range 1 to 100 - press any key to resume"},
        Case{"x1", "Invalid number - press any key to resume"}}) {
    ToolFixture f;
    f.console.Type(c.typed + "\r" + M + K(ui::kEsc));
    RunDieRoller(f.interface, f.random);
    ASSERT_EQ(f.shots(), 1) << c.typed;
    const ui::Screen& s = f.shot(0);
    EXPECT_NE(s.RowText(25).find(c.message), std::string::npos) << c.typed;
    EXPECT_EQ(s.At(1, 25).bg, ui::kRed);
    EXPECT_EQ(s.At(1, 25).fg, ui::kWhite);
    EXPECT_EQ(f.interface.OpenWindows(), 0);
  }
}

TEST(DieRoller, RefusesTooManyRolls) {
  ToolFixture f;
  f.console.Type("\r31\r" + M + K(ui::kEsc));
  RunDieRoller(f.interface, f.random);
  ASSERT_EQ(f.shots(), 1);
  EXPECT_NE(f.shot(0).RowText(25).find("range 1 to 30"), std::string::npos);
}

// A filled screen with a cursor, so that "restored exactly" means something.
ui::Screen BusyScreen(ToolFixture& f) {
  for (int y = 1; y <= 25; ++y) {
    f.screen().PutText(1, y, y % 16, (y + 3) % 8, std::string(80, static_cast<char>('A' + y)));
  }
  f.screen().MoveCursor(33, 17);
  f.screen().SetCursorShape(ui::CursorShape::kBlock);
  return f.screen();
}

// A seed whose first d100 roll is `roll`.
std::uint32_t SeedRolling(int roll) {
  for (std::uint32_t seed = 0;; ++seed) {
    os::RandomSource r(seed);
    if (r.Between(1, 100) == roll) return seed;
  }
}

TEST(QuickDieWindow, ShowsDoubleZeroForAHundredAndRestoresTheScreen) {
  for (const bool colours : {true, false}) {
    ToolFixture f(colours);
    const ui::Screen before = BusyScreen(f);
    f.SeedClockAt(SeedRolling(100));
    f.console.Type("\r" + M + "n\r");
    QuickDieWindow(f.interface, f.random);
    ASSERT_EQ(f.shots(), 1);
    const ui::Screen& s = f.shot(0);
    EXPECT_EQ(TextAt(s, 66, 3, 5), "Die :");
    EXPECT_EQ(TextAt(s, 64, 5, 10), "Result: 00");
    EXPECT_EQ(TextAt(s, 64, 7, 9), "Again?: Y");
    EXPECT_EQ(s.At(72, 5).fg, ui::kRed);
    EXPECT_EQ(s.At(72, 5).bg, ui::kLightGrey);
    EXPECT_EQ(s.At(64, 5).fg, colours ? ui::kBlue : ui::kWhite);
    EXPECT_EQ(s.At(60, 2).ch, 218);
    EXPECT_SCREEN_EQ(f.screen(), before);
    EXPECT_EQ(f.interface.OpenWindows(), 0);
  }
}

// Reseeded before each roll: at a standing clock every roll is the seed's
// first draw (the seed's second draw differs, so one reseed would show); a
// single digit is followed by a blank. Esc at "Again?:" keeps the Y shown
// and asks for the die again; Esc there closes the window.
TEST(QuickDieWindow, ReseedsBeforeEveryRollAndEscAtAgainRollsOn) {
  ToolFixture f;
  f.SeedClockAt(7);
  os::RandomSource expected(7);
  const int first = expected.Between(1, 6);
  ASSERT_NE(expected.Between(1, 6), first);
  f.console.Type("6\r" + M + "\r\r" + M + K(ui::kEsc) + M + K(ui::kEsc));
  QuickDieWindow(f.interface, f.random);
  ASSERT_EQ(f.shots(), 3);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(TextAt(f.shot(i), 72, 5, 2), std::to_string(first) + " ");
  EXPECT_EQ(f.windows_at(2), 1);
  EXPECT_EQ(TextAt(f.shot(2), 64, 7, 9), "Again?: Y");
  EXPECT_EQ(f.interface.OpenWindows(), 0);
}

TEST(QuickDieWindow, RefusedWindowDrawsNothing) {
  ToolFixture f;
  for (int i = 0; i < ui::kMaxWindows; ++i)
    ASSERT_TRUE(f.interface.OpenWindow(1, 1, 5, 5, 1, 7, 1));
  const ui::Screen before = f.screen();
  f.console.Type("x");  // dismisses "Max Windows Exceeded"
  QuickDieWindow(f.interface, f.random);
  EXPECT_SCREEN_EQ(f.screen(), before);
  EXPECT_EQ(f.interface.OpenWindows(), ui::kMaxWindows);
  EXPECT_TRUE(f.console.ScriptDone());
}

}  // namespace
}  // namespace tools
