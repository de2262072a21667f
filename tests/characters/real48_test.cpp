/*
 * Converts doubles to a six-byte real and back, comparing raw bytes where equal values could hide
 * a difference. The first byte is an exponent biased by 129; the other five hold a 39-bit
 * fraction, low byte first, with the sign in the top bit of the last. After the known pairs come
 * rounding, clamping at both ends of the range, and the inputs that turn into zero.
 */
#include "characters/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace characters {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

// The exponent byte 0xFF means 2^126 (255 - 129), and 39 one bits after the implied leading 1 make
// 2 - 2^-39.
const double kLargest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
// Exponent byte 1 gives 2^(1 - 129); byte 0 is taken by zero.
const double kSmallest = std::ldexp(1.0, -128);

struct ExactCase {
  double value;
  Bytes bytes;
};

// Values that the format holds exactly (or, for 0.1, the nearest to it),
// both ways.
TEST(Real48Test, ConvertsBothWaysAgainstKnownBytes) {
  const ExactCase cases[] = {
      {0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {1, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {-1, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
      {0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {1234.75, {0x8B, 0x00, 0x00, 0x00, 0x58, 0x1A}},
      {-2.5, {0x82, 0x00, 0x00, 0x00, 0x00, 0xA0}},
      {1e11, {0xA5, 0x00, 0x40, 0xB7, 0x43, 0x3A}},
      {-1e6, {0x94, 0x00, 0x00, 0x00, 0x24, 0xF4}},
      {kLargest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {-kLargest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {kSmallest, {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Real48::From(c.value).bytes, c.bytes);
    EXPECT_EQ(Real48{c.bytes}.Value(), c.value);
  }
  // 0.1 is 1.6 * 2^-4, so the exponent byte is 125, or 0x7D, and the endless CC pattern has its
  // last byte rounded up to CD.
  const Bytes tenth = {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C};
  EXPECT_EQ(Real48::From(0.1).bytes, tenth);
  EXPECT_NEAR(Real48{tenth}.Value(), 0.1, 1e-12);
}

TEST(Real48Test, RoundsToNearestWithTiesToEven) {
  const double ulp = std::ldexp(1.0, -39);
  EXPECT_EQ(Real48::From(1 + ulp / 2).Value(), 1.0);            // tie, even stays
  EXPECT_EQ(Real48::From(1 + 1.5 * ulp).Value(), 1 + 2 * ulp);  // tie, odd goes up
  EXPECT_EQ(Real48::From(1 + 0.75 * ulp).Value(), 1 + ulp);
  EXPECT_EQ(Real48::From(1 + 0.25 * ulp).Value(), 1.0);
  EXPECT_EQ(Real48::From(-(1 + 0.75 * ulp)).Value(), -(1 + ulp));
  // Rounding up out of the mantissa carries into the exponent.
  EXPECT_EQ(Real48::From(2 - ulp / 4).bytes, (Bytes{0x82, 0, 0, 0, 0, 0}));
}

TEST(Real48Test, OutOfRangeGivesTheNearestRepresentable) {
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Real48::From(1e300).Value(), kLargest);
  EXPECT_EQ(Real48::From(-1e300).Value(), -kLargest);
  EXPECT_EQ(Real48::From(infinity).Value(), kLargest);
  EXPECT_EQ(Real48::From(-infinity).Value(), -kLargest);
  // Rounding the largest magnitude up would overflow the exponent.
  EXPECT_EQ(Real48::From(std::ldexp(2.0, 126) * (1 - 1e-16)).Value(), kLargest);

  EXPECT_EQ(Real48::From(kSmallest * 0.75).Value(), kSmallest);
  EXPECT_EQ(Real48::From(-kSmallest * 0.5).Value(), -kSmallest);
  // The bytes are compared here because 0.0 == -0.0 would let a stray sign bit pass.
  EXPECT_EQ(Real48::From(kSmallest * 0.49).bytes, Bytes{});
  EXPECT_EQ(Real48::From(std::numeric_limits<double>::denorm_min()).bytes, Bytes{});
  EXPECT_EQ(Real48::From(-0.0).bytes, Bytes{});
  EXPECT_EQ(Real48::From(std::nan("")).bytes, Bytes{});
}

TEST(Real48Test, ZeroExponentReadsAsZeroWhateverTheOtherBytes) {
  EXPECT_EQ((Real48{{0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF}}.Value()), 0.0);
}

}  // namespace
}  // namespace characters
