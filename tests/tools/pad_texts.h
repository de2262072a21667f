// Pad lines and pad file texts for the note pad's tests.
#pragma once

#include <initializer_list>
#include <string>

#include "tools/pad_file.h"

namespace tools::testing {

// A pad whose first lines are `first`, the rest empty.
inline PadLines Lines(std::initializer_list<std::string> first) {
  PadLines lines;
  std::size_t i = 0;
  for (const std::string& line : first) lines[i++] = line;
  return lines;
}

// The file text of that pad, as saving writes it.
inline std::string PadText(std::initializer_list<std::string> first) {
  return FormatPadText(Lines(first));
}

// "line 1", "line 2" … "line <count>", each followed by `end`.
inline std::string NumberedLines(int count, const char* end = "\r\n") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + end;
  return text;
}

}  // namespace tools::testing
