/*
 * Formats a moment as local time of day or as a date, both through one conversion to calendar
 * fields.
 */
#include "ui/clock_text.h"

#include <cstdio>
#include <ctime>

namespace ui {
namespace {

std::tm LocalTime(std::chrono::system_clock::time_point now) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

}  // namespace

std::string TimeText(std::chrono::system_clock::time_point now) {
  const std::tm t = LocalTime(now);
  // 15 becomes 3, which %2d pads to two columns, so the text keeps its width.
  const int hour = t.tm_hour > 12 ? t.tm_hour - 12 : t.tm_hour;
  char text[32];
  std::snprintf(text, sizeof text, "%2d:%02d:%02d %s", hour, t.tm_min, t.tm_sec,
                t.tm_hour >= 12 ? "p.m." : "a.m.");
  return text;
}

std::string DateText(std::chrono::system_clock::time_point now) {
  const std::tm t = LocalTime(now);
  char text[32];
  // tm_mon counts from 0 and tm_year from 1900: 2024 is 124, shown as 24.
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", t.tm_mon + 1, t.tm_mday, t.tm_year % 100);
  return text;
}

}  // namespace ui
