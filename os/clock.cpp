/*
 * Converts between time points and local calendar fields through the C library, and builds the
 * system clock on the standard wall and steady clocks.
 */
#include "os/clock.h"

#include <ctime>
#include <thread>

namespace os {

LocalTime ToLocalTime(std::chrono::system_clock::time_point moment) {
  const std::time_t t = std::chrono::system_clock::to_time_t(moment);
  std::tm parts{};
  localtime_r(&t, &parts);
  // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

std::chrono::system_clock::time_point FromLocalTime(const LocalTime& local) {
  std::tm parts{};
  parts.tm_year = local.year - 1900;
  parts.tm_mon = local.month - 1;
  parts.tm_mday = local.day;
  parts.tm_hour = local.hour;
  parts.tm_min = local.minute;
  parts.tm_sec = local.second;
  // A negative value lets mktime work out whether daylight saving time applies; a fixed 0 would
  // move summer times by an hour.
  parts.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

SystemClock& SystemClock::Shared() {
  static SystemClock clock;
  return clock;
}

std::chrono::system_clock::time_point SystemClock::Now() const {
  return std::chrono::system_clock::now();
}

// The start of a steady clock is arbitrary, so only the difference between two values means
// anything.
std::int64_t SystemClock::Millis() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SystemClock::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace os
