/*
 * Fits text into fixed columns by padding or cutting it, and spaces out names for page headings.
 */
#include "printout/page_notation.h"

#include "os/ascii_case.h"

namespace printout {

std::string LeftAligned(std::string_view text, int width) {
  // A negative width counts as 0; cast directly, it would become a huge length.
  const std::size_t n = width > 0 ? static_cast<std::size_t>(width) : 0;
  std::string result(text.substr(0, n));
  result.resize(n, ' ');
  return result;
}

std::string Centred(std::string_view text, int width) {
  const std::size_t n = width > 0 ? static_cast<std::size_t>(width) : 0;
  // Seven characters in 4 columns lose one in front and two behind. In the other case, 3
  // characters in 8 columns get two blanks before and three after.
  if (text.size() >= n) return std::string(text.substr((text.size() - n) / 2, n));
  const std::size_t before = (n - text.size()) / 2;
  std::string result(before, ' ');
  result += text;
  result.resize(n, ' ');
  return result;
}

std::string SpacedName(std::string_view name) {
  std::string result;
  result.reserve(name.size() * 2);
  for (const char c : name) {
    result += os::AsciiUpper(c);
    result += ' ';
  }
  return result;
}

}  // namespace printout
