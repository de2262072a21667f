/*
 * Turns the clock's microsecond count into a 32-bit seed, XORing the upper half into the lower so
 * both count.
 */
#include "os/random_source.h"

#include <chrono>

namespace os {

void RandomSource::SeedFromTimeOfDay(const Clock& clock) {
  using std::chrono::microseconds;
  const auto micros =
      std::chrono::duration_cast<microseconds>(clock.Now().time_since_epoch()).count();
  const auto bits = static_cast<std::uint64_t>(micros);
  Seed(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

}  // namespace os
