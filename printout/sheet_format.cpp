/*
 * Turns numbers and text into slot contents. PadLeft does the padding for the other functions and
 * never shortens, so RightAligned has to cut beforehand, while the number functions let long
 * values overrun their slot.
 */
#include "printout/sheet_format.h"

#include <cmath>
#include <cstdio>

#include "os/ascii_case.h"

namespace printout {
namespace {

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

}  // namespace

std::string RightAligned(std::string_view text, int width) {
  if (width < 0) width = 0;
  if (static_cast<int>(text.size()) > width) text = text.substr(0, static_cast<std::size_t>(width));
  return PadLeft(std::string(text), width);
}

std::string Decimal(std::int64_t value, int width) { return PadLeft(std::to_string(value), width); }

std::string WholeNumber(double value, int width) {
  // Rounding first matters for halves: 2.5 gives 3, where "%.0f" alone would normally give 2.
  const double rounded = std::round(value);
  // Infinity and NaN have no digits to print and appear as 0.
  if (!std::isfinite(rounded)) return PadLeft("0", width);
  // The largest double has 309 digits before the point, so sign and terminator fit too.
  char digits[400];
  // A value such as -0.3 rounds to negative zero, which would print as "-0"; it is replaced by
  // plain 0.
  std::snprintf(digits, sizeof digits, "%.0f", rounded == 0 ? 0.0 : rounded);
  return PadLeft(digits, width);
}

std::string ProperCase(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = os::AsciiLower(text[i]);
    // Only a blank starts a new word, so "half-elf" becomes "Half-elf".
    const bool starts_word = i == 0 || text[i - 1] == ' ';
    result += starts_word ? os::AsciiUpper(c) : c;
  }
  return result;
}

}  // namespace printout
