/*
 * Converts between double and the 6-byte real by taking the bits of each apart. From settles NaN,
 * zero, infinities and tiny magnitudes first, so that its bit arithmetic meets only normal doubles
 * whose biased exponent is at least 1; it then rounds, and Pack lays out the bytes that Value
 * reads back.
 */
#include "characters/real48.h"

#include <bit>
#include <cmath>

namespace characters {
namespace {

constexpr int kMantissaBits = 39;
constexpr int kExponentBias = 129;
constexpr int kDoubleFractionBits = 52;
constexpr std::uint64_t kMantissaLimit = std::uint64_t{1} << kMantissaBits;
constexpr std::uint8_t kSignBit = 0x80;

// The mantissa must be below 2^39, which leaves bit 7 of byte 5 free for the sign, and the
// exponent must fit one byte. For −10 = −1.25 × 2^3 the exponent is 132 and the mantissa 2^37,
// giving the bytes 84 00 00 00 00 A0 in hexadecimal.
Real48 Pack(bool negative, int exponent, std::uint64_t mantissa) {
  Real48 real;
  real.bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    real.bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * (i - 1)));
  }
  if (negative) real.bytes[5] |= kSignBit;
  return real;
}

}  // namespace

double Real48::Value() const {
  if (bytes[0] == 0) return 0.0;
  std::uint64_t mantissa = 0;
  for (int i = 5; i >= 1; --i) mantissa = (mantissa << 8) | bytes[i];
  // Byte 5 brought the sign in as bit 39; it must go before the mantissa is scaled.
  mantissa &= kMantissaLimit - 1;
  const double magnitude = std::ldexp(
      1.0 + std::ldexp(static_cast<double>(mantissa), -kMantissaBits), bytes[0] - kExponentBias);
  return (bytes[5] & kSignBit) ? -magnitude : magnitude;
}

Real48 Real48::From(double value) {
  // Negative zero also compares equal to 0.0, so both zeros get the same bytes and compare equal
  // as Real48.
  if (std::isnan(value) || value == 0.0) return Real48{};
  const bool negative = std::signbit(value);
  const Real48 largest = Pack(negative, 255, kMantissaLimit - 1);
  if (std::isinf(value)) return largest;

  // |value| = 1.f × 2^power with the 52-bit fraction f of a normal double.
  // Subnormal doubles lie far below the smallest 6-byte real.
  const double magnitude = std::fabs(value);
  if (magnitude < std::ldexp(1.0, 1 - kExponentBias)) {
    const bool at_least_half = magnitude >= std::ldexp(1.0, -kExponentBias);
    return at_least_half ? Pack(negative, 1, 0) : Real48{};
  }
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  // The sign bit is already clear, so the shift leaves the exponent alone: 10.0 gives 1026 − 1023
  // + 129 = 132.
  int exponent = static_cast<int>(bits >> kDoubleFractionBits) - 1023 + kExponentBias;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << kDoubleFractionBits) - 1);

  // Round the 52-bit fraction to 39 bits, to nearest, ties to even.
  constexpr int kDropped = kDoubleFractionBits - kMantissaBits;
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
  std::uint64_t mantissa = fraction >> kDropped;
  const std::uint64_t rest = fraction & ((std::uint64_t{1} << kDropped) - 1);
  // With 13 bits dropped, half is 4096: a rest of exactly 4096 takes mantissa 5 up to 6 but leaves
  // 4 as it is.
  if (rest > kHalf || (rest == kHalf && (mantissa & 1))) ++mantissa;
  if (mantissa == kMantissaLimit) {
    mantissa = 0;
    ++exponent;
  }
  // Tested after the rounding, whose carry can lift 255 to 256; cast to a byte that would be 0 and
  // read back as the value 0.
  if (exponent > 255) return largest;
  return Pack(negative, exponent, mantissa);
}

}  // namespace characters
