#include "tools/pad_file_name.h"

#include <algorithm>

namespace tools {

bool IsPlainPadName(std::string_view name) {
  constexpr std::string_view kMarks = "!#$%&()-^_{}@`";
  return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kMarks.find(c) != std::string_view::npos;
  });
}

}  // namespace tools
