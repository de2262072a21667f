// The 6-byte real of the character record.
//
// Byte 0 is the biased exponent e; e = 0 means the value 0, whatever the
// other bytes hold. Bytes 1–5 are a 40-bit field, least significant byte
// first: its low 39 bits are the mantissa m and its top bit (bit 7 of byte
// 5) is the sign s. The value is (−1)^s × (1 + m / 2^39) × 2^(e − 129).
//
// Every such value is exactly a double, so reading is exact. Writing rounds
// to the nearest representable value (ties to an even mantissa). Magnitudes
// above the largest, (2 − 2^−39) × 2^126, and infinities become the largest
// with their sign; magnitudes below 2^−128 become 2^−128 from half of it on,
// else 0. NaN becomes 0.
#pragma once

#include <array>
#include <cstdint>

namespace characters {

struct Real48 {
  std::array<std::uint8_t, 6> bytes{};

  double Value() const;
  static Real48 From(double value);

  bool operator==(const Real48&) const = default;
};

}  // namespace characters
