// Screen text read back in tests: cells by position, rows without their
// surrounding blanks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/screen.h"

namespace ui::testing {

// `len` cells of row y from column x, as code page 437 bytes.
inline std::string TextAt(const Screen& screen, int x, int y, std::size_t len) {
  return screen.RowText(y).substr(static_cast<std::size_t>(x - 1), len);
}

// `text` without its leading and trailing blanks.
inline std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace ui::testing
