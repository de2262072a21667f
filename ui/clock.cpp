/*
 * Takes the time of day from the system clock but milliseconds from the steady one, so measured
 * intervals survive a change of the system time.
 */
#include "ui/clock.h"

#include <thread>

namespace ui {

std::chrono::system_clock::time_point SystemClock::Now() const {
  return std::chrono::system_clock::now();
}

std::int64_t SystemClock::Millis() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SystemClock::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace ui
