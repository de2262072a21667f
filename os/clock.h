// The program's one clock: time of day, elapsed time and pauses, replaceable
// in tests (testing/manual_clock.h) so that no test waits for real time; and
// the local date and time
// of a moment, as the database error log stamps it.
#pragma once

#include <chrono>
#include <cstdint>

namespace os {

// A moment in local time.
struct LocalTime {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The local date and time of `moment` (the time zone of the process).
LocalTime ToLocalTime(std::chrono::system_clock::time_point moment);
// The moment of a local date and time; the inverse of ToLocalTime.
std::chrono::system_clock::time_point FromLocalTime(const LocalTime& local);

class Clock {
 public:
  virtual ~Clock() = default;
  // Local wall-clock time.
  virtual std::chrono::system_clock::time_point Now() const = 0;
  // Milliseconds on a steady clock.
  virtual std::int64_t Millis() const = 0;
  virtual void Sleep(int ms) = 0;
};

class SystemClock final : public Clock {
 public:
  std::chrono::system_clock::time_point Now() const override;
  std::int64_t Millis() const override;
  void Sleep(int ms) override;
  // One system clock serves the whole program; it has no state of its own.
  static SystemClock& Shared();
};

}  // namespace os
