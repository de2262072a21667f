/*
 * Rolls dice from the terminal's random source and seeds it from the terminal's clock.
 */
#include "tools/dice.h"

#include <chrono>
#include <cstdint>

namespace tools {

void ReseedFromClock(ui::Terminal& term) {
  using std::chrono::microseconds;
  const auto micros =
      std::chrono::duration_cast<microseconds>(term.clock().Now().time_since_epoch()).count();
  const auto bits = static_cast<std::uint64_t>(micros);
  // Folds the upper half of the 64-bit count into the lower, so the 32-bit seed draws on both.
  term.random().Seed(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

int RollDie(ui::Terminal& term, int sides) { return term.random().Between(1, sides); }

}  // namespace tools
