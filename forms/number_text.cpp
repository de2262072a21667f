/*
 * Checks the shape of a text by hand before std::from_chars converts it, and writes numbers
 * through std::to_chars. Both parsers walk the text with SkipSign and SkipDigits, which share one
 * forward-moving index, and accept the text only when that index reaches its end. FormatReal takes
 * one of two ways: with 0 to 254 decimals it rounds the value itself and prints it in fixed form,
 * otherwise PlainSignificant rebuilds plain digits from the scientific form.
 */
#include "forms/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "os/ascii_case.h"

namespace forms {
namespace {

// Skips a run of digits from `i`; true when there was at least one.
bool SkipDigits(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && os::IsAsciiDigit(text[i])) ++i;
  return i > start;
}

// A missing sign is no error; a sign with nothing behind it is turned down by the SkipDigits call
// that follows.
void SkipSign(std::string_view text, std::size_t& i) {
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
}

// Stricter than std::from_chars, which would also take "inf", "nan", ".5" and "5.". An empty text
// fails at the first SkipDigits.
bool IsRealSyntax(std::string_view text) {
  std::size_t i = 0;
  SkipSign(text, i);
  if (!SkipDigits(text, i)) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!SkipDigits(text, i)) return false;
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    SkipSign(text, i);
    if (!SkipDigits(text, i)) return false;
  }
  return i == text.size();
}

// 12 significant digits written out without an exponent.
std::string PlainSignificant(double value) {
  constexpr int kSignificant = 12;
  std::array<char, 64> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, kSignificant - 1);
  if (ec != std::errc()) return "0";
  const std::string_view sci(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t e_pos = sci.find('e');
  const bool negative = sci.front() == '-';
  std::string digits;
  for (char c : sci.substr(0, e_pos)) {
    if (os::IsAsciiDigit(c)) digits += c;
  }
  int exponent = 0;
  const std::string_view exp_text = sci.substr(e_pos + 1);
  // std::from_chars takes a leading "-" but not a "+", so the plus of "e+03" is stepped over.
  const char* exp_first = exp_text.data() + (exp_text.front() == '+' ? 1 : 0);
  std::from_chars(exp_first, exp_text.data() + exp_text.size(), exponent);

  // Digits before the point: 1500 is "1.50000000000e+03", so 4, and the digits split into
  // "1500.00000000"; 0.05 has exponent -2, so -1, and one zero goes between "0." and the digits.
  const int integer_digits = exponent + 1;
  std::string plain;
  if (integer_digits >= kSignificant) {
    plain = digits + std::string(static_cast<std::size_t>(integer_digits - kSignificant), '0');
  } else if (integer_digits <= 0) {
    plain = "0." + std::string(static_cast<std::size_t>(-integer_digits), '0') + digits;
  } else {
    const auto split = static_cast<std::size_t>(integer_digits);
    plain = digits.substr(0, split) + "." + digits.substr(split);
  }
  // Zeros are dropped only behind a point; in 100000000000, which has none, they are part of the
  // number.
  if (plain.find('.') != std::string::npos) {
    while (plain.back() == '0') plain.pop_back();
    if (plain.back() == '.') plain.pop_back();
  }
  return negative ? "-" + plain : plain;
}

}  // namespace

std::optional<std::int32_t> ParseLong(std::string_view text) {
  std::size_t i = 0;
  SkipSign(text, i);
  const std::size_t digits_start = i;
  if (!SkipDigits(text, i) || i != text.size()) return std::nullopt;
  std::int64_t value = 0;
  const auto [ptr, ec] =
      std::from_chars(text.data() + digits_start, text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  // The sign was left out of the conversion, so it is applied here, in 64 bits: "-2147483648"
  // passes through 2147483648, which 32 bits cannot hold.
  if (!text.empty() && text.front() == '-') value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<double> ParseReal(std::string_view text) {
  if (!IsRealSyntax(text)) return std::nullopt;
  // The syntax check has already refused an empty text, so front() has a character to read.
  const std::size_t start = text.front() == '+' ? 1 : 0;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string FormatReal(double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) value = 0;  // no "-0"
  if (decimals < 0 || decimals > 254) return value == 0 ? "0" : PlainSignificant(value);
  // Halves round away from zero, as people round; beyond what a double
  // holds exactly the value is written as it stands.
  const double scale = std::pow(10.0, decimals);
  // 0.125 with 2 decimals becomes 12.5, rounds to 13 and gives 0.13.
  if (std::fabs(value) * scale < 1e15) value = std::round(value * scale) / scale;
  // Rounding can bring back a negative zero: -0.004 with 2 decimals rounds to -0, which would
  // print as "-0.00".
  if (value == 0) value = 0;
  // Room for the longest result: a sign, 309 integer digits, the point and 254 decimals make 565
  // characters.
  std::array<char, 700> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, decimals);
  if (ec != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

}  // namespace forms
