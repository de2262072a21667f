/*
 * Checks typed print file names and derives the name to offer from a character's name, without
 * putting that offer through the check.
 */
#include "print/print_file_name.h"

#include "os/ascii_case.h"

namespace print {
namespace {

bool IsFileNameCharacter(char c) {
  constexpr std::string_view kMarks = "!#$%&()-^_{}@`";
  return os::IsAsciiUpper(c) || os::IsAsciiDigit(c) || kMarks.find(c) != kMarks.npos;
}

}  // namespace

bool IsPrintFileName(std::string_view name) {
  if (name.empty() || name.size() > static_cast<std::size_t>(kPrintFileNameLength)) return false;
  for (const char c : name) {
    if (!IsFileNameCharacter(c)) return false;
  }
  return true;
}

std::string OfferedFileName(std::string_view character_name) {
  // The cut comes before the search for a word: "Sir Robin" becomes "SIR ROBI" and gives "SIR",
  // while seven blanks before "Bob" leave just "B".
  const std::string head = os::AsciiUpperText(character_name.substr(0, kPrintFileNameLength));
  const std::size_t start = head.find_first_not_of(' ');
  // An empty name, or one whose first 8 characters are blanks, offers nothing.
  if (start == std::string::npos) return "";
  const std::size_t end = head.find(' ', start);
  return head.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace print
