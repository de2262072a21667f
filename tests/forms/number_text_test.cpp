/*
 * Checks the text-to-number parsers and the number formatter with tables of inputs. Both parsers
 * must consume the whole string or give nullopt, so a space, a second sign or a trailing character
 * spoils the result.
 */
#include "forms/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace forms {
namespace {

TEST(ParseLong, ReadsSigned32BitDecimalsOnly) {
  EXPECT_EQ(ParseLong("0"), 0);
  EXPECT_EQ(ParseLong("-45"), -45);
  EXPECT_EQ(ParseLong("+7"), 7);
  EXPECT_EQ(ParseLong("007"), 7);
  EXPECT_EQ(ParseLong("2147483647"), 2147483647);
  EXPECT_EQ(ParseLong("-2147483648"), std::numeric_limits<std::int32_t>::min());
  // Beside malformed text, this holds the first values past each 32-bit end: 2147483648 and
  // -2147483649 must give nullopt, not wrap or clamp.
  for (const char* bad : {"", "-", "+", "2147483648", "-2147483649", "99999999999999999999999",
                          "1.5", "1E3", "1e3", " 1", "1 ", "--1", "1-", "."}) {
    EXPECT_EQ(ParseLong(bad), std::nullopt) << bad;
  }
}

TEST(ParseReal, ReadsDecimalsWithOptionalExponent) {
  EXPECT_EQ(ParseReal("1.5"), 1.5);
  EXPECT_EQ(ParseReal("-0.5"), -0.5);
  EXPECT_EQ(ParseReal("1E3"), 1000.0);
  EXPECT_EQ(ParseReal("2.5e-1"), 0.25);
  EXPECT_EQ(ParseReal("123456789012"), 123456789012.0);
  // A digit is required on both sides of the point and after the E. 1e999 is well formed but
  // exceeds a double, and gives nullopt instead of infinity.
  for (const char* bad : {"", ".5", "-.5", "5.", "1E", "1E+", "--1", "1.2.3", "inf", "nan", "1e999",
                          "12 5", "0x10", "E3"}) {
    EXPECT_EQ(ParseReal(bad), std::nullopt) << bad;
  }
}

TEST(FormatReal, PlainNotationWithoutTrailingZeros) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // With 255 decimals the text has as many as the value needs; smaller counts are fixed, so 12.5
  // with 2 gives 12.50. Halves round away from zero (2.5 gives 3, -0.125 gives -0.13), negative
  // zero loses its sign and infinity prints as 0.
  for (const Case& c :
       {Case{1500, 255, "1500"}, Case{12.5, 255, "12.5"}, Case{-0.5, 255, "-0.5"},
        Case{0, 255, "0"}, Case{-0.0, 255, "0"}, Case{123456789012.0, 255, "123456789012"},
        Case{1.6897e37, 255, "16897000000000000000000000000000000000"},
        Case{0.000125, 255, "0.000125"}, Case{0.1 + 0.2, 255, "0.3"}, Case{12.5, 2, "12.50"},
        Case{12.345, 1, "12.3"}, Case{12.5, 0, "13"}, Case{-0.125, 2, "-0.13"}, Case{2.5, 0, "3"},
        Case{-0.0, 2, "0.00"}, Case{-100000, 255, "-100000"},
        Case{std::numeric_limits<double>::infinity(), 255, "0"}}) {
    EXPECT_EQ(FormatReal(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
  }
}

}  // namespace
}  // namespace forms
