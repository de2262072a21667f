/*
 * Builds local times from calendar fields and checks their 12-hour clock and two-digit-year date
 * texts.
 */
#include "os/clock_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "os/clock.h"

namespace os {
namespace {

// Hour 0 stays 0 while 12 stays 12 and 13 becomes 1. One-digit hours get a leading space, so the
// texts keep one width.
TEST(ClockText, TimeTextHalvesTheDay) {
  struct Case {
    int h, m, s;
    const char* text;
  };
  for (const Case& c : {Case{0, 5, 9, " 0:05:09 a.m."}, Case{9, 30, 0, " 9:30:00 a.m."},
                        Case{11, 59, 59, "11:59:59 a.m."}, Case{12, 0, 0, "12:00:00 p.m."},
                        Case{13, 1, 2, " 1:01:02 p.m."}, Case{23, 10, 0, "11:10:00 p.m."}}) {
    EXPECT_EQ(TimeText(FromLocalTime({2026, 12, 30, c.h, c.m, c.s})), c.text);
  }
}

TEST(ClockText, DateTextIsMonthDayYearWithZeros) {
  EXPECT_EQ(DateText(FromLocalTime({2026, 3, 7, 12, 0, 0})), "03/07/26");
  EXPECT_EQ(DateText(FromLocalTime({2009, 12, 31, 12, 0, 0})), "12/31/09");
}

}  // namespace
}  // namespace os
