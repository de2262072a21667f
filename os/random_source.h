// The program's one source of pseudo-random numbers: seeded from the time of
// day at the moments the dice ask for it, or fixed in tests.
#pragma once

#include <cstdint>
#include <random>

#include "os/clock.h"

namespace os {

class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // Seeds from the clock's time of day: its microseconds since the epoch,
  // folded to 32 bits.
  void SeedFromTimeOfDay(const Clock& clock);
  // A uniform whole number in 0 … n − 1 (n ≥ 1), without modulo bias.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  // A uniform whole number in lo … hi.
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace os
