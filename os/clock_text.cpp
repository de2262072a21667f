/*
 * Formats a moment as fixed-width text after converting it to local time.
 */
#include "os/clock_text.h"

#include <cstdio>

#include "os/clock.h"

namespace os {

std::string TimeText(std::chrono::system_clock::time_point now) {
  const os::LocalTime t = os::ToLocalTime(now);
  // 13 becomes 1 while 12 and 0 stay, so 00:05:09 reads " 0:05:09 a.m.".
  const int hour = t.hour > 12 ? t.hour - 12 : t.hour;
  char text[32];
  std::snprintf(text, sizeof text, "%2d:%02d:%02d %s", hour, t.minute, t.second,
                t.hour >= 12 ? "p.m." : "a.m.");
  return text;
}

std::string DateText(std::chrono::system_clock::time_point now) {
  const os::LocalTime t = os::ToLocalTime(now);
  char text[32];
  // Two digits of the year are kept, so 2005 gives "05".
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", t.month, t.day, t.year % 100);
  return text;
}

}  // namespace os
