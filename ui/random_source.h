// Pseudo-random numbers that can be seeded from the clock, or fixed in tests.
#pragma once

#include <cstdint>
#include <random>

namespace ui {

class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // A uniform whole number in 0 … n − 1 (n ≥ 1), without modulo bias.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  // A uniform whole number in lo … hi.
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace ui
