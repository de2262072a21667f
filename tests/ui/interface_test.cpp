/*
 * Checks the interface's keyboard reads with their hooks, and its windows, saved screens and
 * message box, on a scripted console and a clock set by the tests. Idle polls and keys are queued
 * on the console before the call that uses them, since a read takes them in that order. The window
 * tests compare whole screens before and after, which also catches changes outside the window.
 */
#include "ui/interface.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/interface_fixture.h"

namespace ui {
namespace {

using testing::InterfaceFixture;

TEST(Interface, GetKeyRunsIdleHookWhileWaitingAndKeyHookOnTheKey) {
  InterfaceFixture f;
  int idles = 0;
  f.interface.SetIdleHook([&] { ++idles; });
  f.interface.SetKeyHook([](Key& k) {
    if (k == 'a') k = 'b';
  });
  f.console.Idle(3);
  f.console.Type("a");
  EXPECT_EQ(f.interface.GetKey(), 'b');
  // Three polls without a key and the one that finds it: the idle hook runs before each poll, the
  // last one included.
  EXPECT_EQ(idles, 4);
}

TEST(Interface, DirectReadSkipsBothHooks) {
  InterfaceFixture f;
  bool hooked = false;
  f.interface.SetIdleHook([&] { hooked = true; });
  f.interface.SetKeyHook([&](Key&) { hooked = true; });
  // These empty polls give the idle hook a chance to run, so that its silence means something.
  f.console.Idle(2);
  f.console.Press(kF5);
  EXPECT_EQ(f.interface.ReadKeyDirect(), kF5);
  EXPECT_FALSE(hooked);
}

// The direct reads (the note pad's editors, the help waits) skip the hooks
// but must still notice a request to end the program.
TEST(Interface, TerminationCheckRunsAtEveryPollOfEveryReadAndDelay) {
  InterfaceFixture f;
  int checks = 0;
  f.interface.SetTerminationCheck([&] { ++checks; });
  f.console.Idle(2);
  f.console.Type("a");
  EXPECT_EQ(f.interface.ReadKeyDirect(), 'a');
  // Two empty polls and the one that finds the key. GetKey below adds 1 + 1, then KeyPressed and
  // Delay(0) add one each, which makes 7.
  EXPECT_EQ(checks, 3);
  f.console.Idle(1);
  f.console.Type("b");
  EXPECT_EQ(f.interface.GetKey(), 'b');
  EXPECT_EQ(checks, 5);
  EXPECT_FALSE(f.interface.KeyPressed());
  EXPECT_EQ(checks, 6);
  f.interface.Delay(0);
  EXPECT_EQ(checks, 7);
}

// A terminal whose input has gone: the keys typed before it still come;
// then every kind of read runs the termination check at once, and without
// a check that ends the program each read still takes its time.
TEST(Interface, InputGoneIsAnEndRequestForEveryRead) {
  // Thrown by the check to get out of a read, since GetKey and ReadKeyDirect would otherwise go on
  // waiting for a key that cannot come.
  struct Ended {};
  const std::function<void(Interface&)> kReads[] = {
      [](Interface& t) { t.GetKey(); },
      [](Interface& t) { t.ReadKeyDirect(); },
      [](Interface& t) { t.KeyPressed(); },
  };
  for (const auto& read : kReads) {
    InterfaceFixture f;
    f.interface.SetTerminationCheck([&f] {
      if (f.interface.InputGone()) throw Ended{};
    });
    f.console.Type("a");
    f.console.HangUp();
    // The check runs during this read too but does not throw, as InputGone stays false until the
    // typed key has been taken.
    EXPECT_EQ(f.interface.ReadKeyDirect(), 'a');
    EXPECT_FALSE(f.interface.InputGone());
    EXPECT_THROW(read(f.interface), Ended);
    EXPECT_TRUE(f.interface.InputGone());
  }
  InterfaceFixture f;
  f.console.HangUp();
  EXPECT_EQ(f.interface.PollKeyDirect(kIdlePollMs), std::nullopt);
  EXPECT_EQ(f.interface.PollKeyDirect(kIdlePollMs), std::nullopt);
  // Each poll used up its full time although no input can come; a loop that polls would otherwise
  // spin without pause.
  EXPECT_EQ(f.clock.Millis(), 2 * kIdlePollMs);
}

TEST(Interface, KeyPressedKeepsTheKeyUntilFlushed) {
  InterfaceFixture f;
  f.console.Type("xy");
  EXPECT_TRUE(f.interface.KeyPressed());
  EXPECT_EQ(f.interface.ReadKeyDirect(), 'x');
  EXPECT_TRUE(f.interface.KeyPressed());
  // Drops the 'y' that KeyPressed had found and kept, so the next read gives the 'z' typed
  // afterwards.
  f.interface.FlushKeyboard();
  f.console.Type("z");
  EXPECT_EQ(f.interface.ReadKeyDirect(), 'z');
}

TEST(Interface, WindowsRestoreAreaCursorAndShadow) {
  InterfaceFixture f;
  Screen& s = f.screen();
  // Fills the screen with one character in unusual colours, so that a cell that is not put back
  // stands out.
  s.PutText(1, 1, kYellow, kGreen, std::string(80, 'x'));
  for (int y = 2; y <= 25; ++y) s.PutText(1, y, kYellow, kGreen, std::string(80, 'x'));
  s.MoveCursor(7, 7);
  const Screen before = s;
  ASSERT_TRUE(f.interface.OpenWindow(10, 5, 20, 8, kWhite, kBlue, 7));  // double box, shadow
  EXPECT_EQ(s.At(10, 5).ch, 201);
  EXPECT_EQ(s.At(15, 6).ch, ' ');
  // Shadow: column x1-1 rows y1+1..y2+1, row y2+1 columns x1..x2-1.
  EXPECT_EQ(s.At(9, 6).fg, kLightGrey);
  EXPECT_EQ(s.At(9, 6).bg, kBlack);
  // The shadow changes a cell's colours and keeps its character.
  EXPECT_EQ(s.At(9, 6).ch, 'x');
  EXPECT_EQ(s.At(19, 9).bg, kBlack);
  // This cell and the next lie just outside the shadow: its row ends at column 19 and its column
  // starts at row 6.
  EXPECT_EQ(s.At(20, 9).bg, kGreen);
  EXPECT_EQ(s.At(9, 5).bg, kGreen);
  // Moved away on purpose: the comparison after closing includes the cursor, which has to be back
  // at 7, 7.
  s.MoveCursor(1, 1);
  f.interface.CloseWindow();
  EXPECT_EQ(s, before);
  f.interface.CloseWindow();  // none open: nothing happens
  EXPECT_EQ(s, before);
}

TEST(Interface, EleventhWindowIsRefusedAndTheScreenKept) {
  InterfaceFixture f;
  for (int i = 0; i < kMaxWindows; ++i) ASSERT_TRUE(f.interface.OpenWindow(1, 1, 5, 5, 15, 1, 1));
  const Screen before = f.screen();
  // The refusal shows a message that waits for a key, so one must be ready before the call.
  f.console.Type(" ");
  EXPECT_FALSE(f.interface.OpenWindow(1, 1, 5, 5, 15, 1, 1));
  // The console still holds the screen last shown with the message, while the interface's own
  // screen is already restored.
  EXPECT_NE(f.console.shown().RowText(25).find("Max Windows Exceeded"), std::string::npos);
  EXPECT_SCREEN_EQ(f.screen(), before);
  EXPECT_EQ(f.interface.OpenWindows(), kMaxWindows);
}

TEST(Interface, SavedScreensAndMessageBox) {
  InterfaceFixture f;
  f.screen().PutText(1, 1, 15, 0, "keep");
  f.interface.SaveScreen(3);
  f.screen().ClearRow(1, 15, 0);
  f.interface.RestoreScreen(3);
  EXPECT_EQ(f.screen().RowText(1).substr(0, 4), "keep");
  f.interface.DisposeScreen(3);
  f.screen().ClearRow(1, 15, 0);
  // The slot is empty now, so restoring it leaves the cleared row as it is.
  f.interface.RestoreScreen(3);
  EXPECT_EQ(f.screen().RowText(1).substr(0, 4), "    ");

  f.console.Type("q");
  const Screen before = f.screen();
  EXPECT_EQ(f.interface.MessageBox(18, 12, 15, 4, 1, " Hi "), 'q');
  // Index 18 is column 19, just inside the box's left side at column 18.
  EXPECT_EQ(f.console.shown().RowText(13).substr(18, 4), " Hi ");
  // 18 + 4 + 1 = 23 and 12 + 2 = 14, the lower right corner of the single-line box.
  EXPECT_EQ(f.console.shown().At(23, 14).ch, 217);  // (x + len + 1, y + 2)
  EXPECT_SCREEN_EQ(f.screen(), before);
}

}  // namespace
}  // namespace ui
