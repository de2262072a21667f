/*
 * Checks the clock and date texts of the screen and, in the last test, the tone sequences. Times
 * are built with FromLocalTime, so that the expected hours are local ones.
 */
#include "ui/clock_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "os/clock.h"
#include "ui/tones.h"

namespace ui {
namespace {

TEST(ClockText, TimeTextHalvesTheDay) {
  struct Case {
    int h, m, s;
    const char* text;
  };
  // Hour 0 is shown as 0 and not 12, and noon as 12 p.m.; from 13 on, 12 is taken off. A one-digit
  // hour gets a leading blank, so the texts are equally long.
  for (const Case& c : {Case{0, 5, 9, " 0:05:09 a.m."}, Case{9, 30, 0, " 9:30:00 a.m."},
                        Case{11, 59, 59, "11:59:59 a.m."}, Case{12, 0, 0, "12:00:00 p.m."},
                        Case{13, 1, 2, " 1:01:02 p.m."}, Case{23, 10, 0, "11:10:00 p.m."}}) {
    EXPECT_EQ(TimeText(os::FromLocalTime({2026, 12, 30, c.h, c.m, c.s})), c.text);
  }
}

TEST(ClockText, DateTextIsMonthDayYearWithZeros) {
  EXPECT_EQ(DateText(os::FromLocalTime({2026, 3, 7, 12, 0, 0})), "03/07/26");
  EXPECT_EQ(DateText(os::FromLocalTime({2009, 12, 31, 12, 0, 0})), "12/31/09");
}

TEST(Tones, Sequences) {
  const auto error = ErrorTone();
  // 1001 tones fit one for each hertz from 4000 to 5000, both ends included.
  ASSERT_EQ(error.size(), 1001u);
  EXPECT_EQ(error.front().hz, 4000);
  EXPECT_EQ(error.back().hz, 5000);
  EXPECT_TRUE(AlarmTone(0).empty());
  EXPECT_TRUE(AlarmTone(-3).empty());
  // The argument counts pairs of tones, so 2 gives four.
  EXPECT_EQ(AlarmTone(2), (std::vector<Tone>{{700, 200}, {500, 200}, {700, 200}, {500, 200}}));
  EXPECT_EQ(Chime(), (std::vector<Tone>{{800, 150}, {600, 100}}));
}

}  // namespace
}  // namespace ui
