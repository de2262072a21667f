// The engine's fatal path on the interface services.
#include "app/fatal_display.h"

#include <gtest/gtest.h>

#include "tests/support/interface_fixture.h"

namespace app {
namespace {

TEST(FatalDisplay, DrawsStraightAwayAndWaitsWithoutHooks) {
  ui::testing::InterfaceFixture f;
  bool restored = false;
  TerminalFatalDisplay display(f.interface, [&] { restored = true; });
  bool hooked = false;
  f.interface.SetIdleHook([&] { hooked = true; });
  f.interface.SetKeyHook([&](ui::Key&) { hooked = true; });
  display.Beep(500, 100);
  display.PutText(8, 20, "101: Disk write error", ui::kWhite, ui::kBlack);
  display.MoveCursor(1, 24);
  EXPECT_EQ(f.console.shown().RowText(20).substr(7, 21), "101: Disk write error");
  EXPECT_EQ(f.console.shown().cursor().y, 24);
  f.console.Idle(2);
  f.console.Press(ui::kF5);
  display.WaitKey();
  EXPECT_FALSE(hooked);
  EXPECT_TRUE(f.console.ScriptDone());
  ASSERT_EQ(f.sound.sequences.size(), 1u);
  EXPECT_EQ(f.sound.sequences[0], (std::vector<ui::Tone>{{500, 100}}));
  display.RestoreTerminal();
  EXPECT_TRUE(restored);
}

// The error window's wait acts on a request to end the program as on a
// key, so that the failure handler's save and close still runs: a
// termination signal noted meanwhile, or the terminal gone.
TEST(FatalDisplay, ARequestToEndCountsAsTheKey) {
  {
    ui::testing::InterfaceFixture f;
    int polls = 0;
    TerminalFatalDisplay display(f.interface, {}, [&] { return ++polls == 3; });
    f.console.Idle(5);
    f.console.Type("x");
    display.WaitKey();
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(f.interface.ReadKeyDirect(), ui::Key{'x'}) << "the key is still to come";
  }
  {
    ui::testing::InterfaceFixture f;
    TerminalFatalDisplay display(f.interface, {}, [&] { return f.interface.InputGone(); });
    f.console.Idle(2);
    f.console.HangUp();
    display.WaitKey();
    EXPECT_TRUE(f.interface.InputGone());
  }
}

}  // namespace
}  // namespace app
