/*
 * Decides whether a typed name can simply take ".PAD"; the empty test is needed because all_of
 * accepts an empty range.
 */
#include "tools/pad_file_name.h"

#include <algorithm>

#include "os/ascii_case.h"

namespace tools {

bool IsPlainPadName(std::string_view name) {
  constexpr std::string_view kMarks = "!#$%&()-^_{}@`";
  return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
    return os::IsAsciiLetter(c) || os::IsAsciiDigit(c) || kMarks.find(c) != std::string_view::npos;
  });
}

}  // namespace tools
