// A clock for tests and benchmarks: it stands still until told to move.
#pragma once

#include <chrono>
#include <cstdint>

#include "os/clock.h"

namespace os {

// A clock that stands still until told to move; Sleep moves it.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::chrono::system_clock::time_point start = {}) : now_(start) {}
  std::chrono::system_clock::time_point Now() const override { return now_; }
  std::int64_t Millis() const override { return millis_; }
  void Sleep(int ms) override { Advance(ms); }
  void Advance(int ms) {
    millis_ += ms;
    now_ += std::chrono::milliseconds(ms);
  }
  void Set(std::chrono::system_clock::time_point now) { now_ = now; }

 private:
  std::chrono::system_clock::time_point now_;
  std::int64_t millis_ = 0;
};

}  // namespace os
