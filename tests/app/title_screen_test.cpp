// The animated title screen, on a clock that only moves when the screen
// pauses.
#include "app/title_screen.h"

#include <gtest/gtest.h>

#include "testing/manual_clock.h"
#include "testing/recording_sound.h"
#include "tests/support/interface_fixture.h"

namespace app {
namespace {

using ui::testing::InterfaceFixture;

// The pauses of the animation before the twinkle: the box rising (10 × 30),
// the bars (25 × 5), the title (22 × 30), the version (30 × 30), the maker's
// name (16 × 30), the bars going (25 × 5), the box dropping (14 × 30).
constexpr int kAnimationMs = 10 * 30 + 25 * 5 + 22 * 30 + 30 * 30 + 16 * 30 + 25 * 5 + 14 * 30;
constexpr int kTwinkleStepMs = 10;

TEST(TitleScreen, KeyTypedAheadEndsTheTwinkleAfterOneStepAndIsDropped) {
  InterfaceFixture f;
  f.console.Type("x");
  ShowTitleScreen(f.interface, f.random);
  EXPECT_EQ(f.clock.Millis(), kAnimationMs + kTwinkleStepMs);
  EXPECT_FALSE(f.interface.KeyPressed());
  EXPECT_TRUE(f.console.ScriptDone());
}

TEST(TitleScreen, TwinklesEveryTenMillisecondsUntilAKeyComes) {
  InterfaceFixture f;
  f.console.Idle(5);
  f.console.Type("x");
  ShowTitleScreen(f.interface, f.random);
  // Each empty poll is one more step of the twinkle.
  EXPECT_EQ(f.clock.Millis(), kAnimationMs + 6 * kTwinkleStepMs);
}

TEST(TitleScreen, FinalScreen) {
  InterfaceFixture f;
  f.console.Idle(40);
  f.console.Type("x");
  ShowTitleScreen(f.interface, f.random);
  const ui::Screen& s = f.screen();
  // The title panel: a double box on blue over rows 1–7.
  EXPECT_EQ(s.At(1, 1).ch, 201);
  EXPECT_EQ(s.At(80, 7).ch, 188);
  EXPECT_EQ(s.At(1, 1).bg, ui::kBlue);
  EXPECT_EQ(s.RowText(2).substr(28, 22), "T h e  S a g e k e e p");
  for (int x = 2; x <= 79; ++x) {
    // The twinkle is over: the title is yellow again, the rest of the row
    // may keep a twinkled colour, always on blue.
    EXPECT_EQ(s.At(x, 2).bg, ui::kBlue);
    if (x >= 29 && x <= 50) {
      EXPECT_EQ(s.At(x, 2).fg, ui::kYellow);
    }
  }
  EXPECT_EQ(s.RowText(4).substr(25, 30), "- = V e r s i o n  6 . 0 1 = -");
  EXPECT_EQ(s.At(26, 4).fg, ui::kWhite);
  EXPECT_EQ(s.RowText(6).substr(31, 16), "Morvane Products");
  EXPECT_EQ(s.At(32, 6).fg, ui::kLightCyan);
  // The bars and the "presents" box are gone.
  for (int y = 8; y <= 25; ++y) {
    for (int x : {2, 26, 28, 40, 52, 54, 78}) {
      if (y < 11 || y > 21) {
        EXPECT_NE(s.At(x, y).ch, 179) << x << "," << y;
        EXPECT_NE(s.At(x, y).bg, ui::kMagenta) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(s.RowText(21).substr(41, 14), "Press a key...");
  EXPECT_NE(s.RowText(11).substr(8, 10), std::string(10, ' '));
  EXPECT_EQ(s.At(9, 17).fg, ui::kLightCyan);
  EXPECT_EQ(s.At(40, 25).fg, ui::kLightGrey);
}

// A clock that keeps a copy of the screen at the first pause of `ms`.
class SnapshotClock final : public os::Clock {
 public:
  explicit SnapshotClock(int ms) : ms_(ms) {}
  void Watch(const ui::Screen& screen) { live_ = &screen; }
  const ui::Screen& snapshot() const { return snapshot_; }
  std::chrono::system_clock::time_point Now() const override { return inner_.Now(); }
  std::int64_t Millis() const override { return inner_.Millis(); }
  void Sleep(int ms) override {
    if (ms == ms_ && !taken_) {
      snapshot_ = *live_;
      taken_ = true;
    }
    inner_.Sleep(ms);
  }

 private:
  int ms_;
  bool taken_ = false;
  const ui::Screen* live_ = nullptr;
  ui::Screen snapshot_;
  os::ManualClock inner_;
};

TEST(TitleScreen, PresentsBoxIsShownAtRowsTwentyTwoToTwentyFiveFirst) {
  ui::HeadlessConsole console;
  ui::RecordingSound sound;
  os::RandomSource random(7);
  SnapshotClock clock(30);  // the first step of the rise
  ui::Interface interface(console, clock, sound);
  clock.Watch(console.shown());
  console.Type("x");
  ShowTitleScreen(interface, random);
  const ui::Screen& s = clock.snapshot();
  EXPECT_EQ(s.At(28, 22).ch, 213);
  EXPECT_EQ(s.At(52, 25).ch, 190);
  EXPECT_EQ(s.RowText(24).substr(28, 23), "       presents        ");
}

TEST(TitleScreen, PresentsBoxRisesToRowsTwelveToFifteenBeforeTheBars) {
  ui::HeadlessConsole console;
  ui::RecordingSound sound;
  os::RandomSource random(7);
  SnapshotClock clock(5);  // the bars step every 5 ms
  ui::Interface interface(console, clock, sound);
  clock.Watch(interface.screen());
  console.Type("x");
  ShowTitleScreen(interface, random);
  const ui::Screen& s = clock.snapshot();
  EXPECT_EQ(s.At(28, 12).ch, 213);  // style 4 corners
  EXPECT_EQ(s.At(52, 15).ch, 190);
  EXPECT_EQ(s.RowText(13).substr(28, 23), "   Morvane Products    ");
  EXPECT_EQ(s.RowText(14).substr(28, 23), "       presents        ");
  EXPECT_EQ(s.At(29, 13).bg, ui::kMagenta);
  EXPECT_EQ(s.At(29, 13).fg, ui::kWhite);
  EXPECT_EQ(s.At(54, 13).ch, 179);  // the first step of the bars: 54 is even
  EXPECT_EQ(s.At(54, 14).fg, ui::kLightCyan);
  EXPECT_EQ(s.At(26, 13).ch, 179);
  EXPECT_EQ(s.At(55, 13).ch, ' ');
  for (int y = 16; y <= 25; ++y) EXPECT_EQ(s.RowText(y).substr(27, 25), std::string(25, ' '));
}

}  // namespace
}  // namespace app
