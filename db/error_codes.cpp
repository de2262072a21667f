/*
 * Maps an engine or I/O error number to its message through one constant table, searched from the
 * top. The caller gets a view of a string literal, so it stays valid for the whole run.
 */
#include "db/error_codes.h"

#include <array>
#include <utility>

namespace db {

std::string_view ErrorText(std::int16_t code) {
  // The size is written out: one entry more than 31 does not compile, so raise it with every line
  // added. Gaps in the numbers, such as 7, are allowed because the lookup compares codes and does
  // not index by them.
  static constexpr std::array<std::pair<std::int16_t, std::string_view>, 31> kTexts{{
      {1, "Invalid DOS function code"},
      {2, "File not found"},
      {3, "Path not found"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {6, "Invalid file handle"},
      {8, "Not enough memory"},
      {12, "Invalid file access code"},
      {15, "Invalid drive number"},
      {16, "Cannot remove current directory"},
      {17, "Cannot rename across drives"},
      {100, "Disk read error"},
      {101, "Disk write error"},
      {102, "File not assigned"},
      {103, "File not open"},
      {104, "File not open for input"},
      {105, "File not open for output"},
      {106, "Invalid numeric format"},
      {200, "Division by zero"},
      {201, "Range check error"},
      {202, "Stack overflow error"},
      {203, "Heap overflow error"},
      {204, "Invalid pointer operation"},
      {1000, "Record size is greater than MaxDataRecSize"},
      {1001, "Record size is too small"},
      {1002, "Key length is greater than MaxKeyLen"},
      {1003, "Data File created with different record size"},
      {1004, "Index File created with different key or page size"},
      {1005, "Not enough memory for page stack"},
      {1006, "Damaged index or data file - run: sagekeep rebuild NAME"},
      {1007, "Record number is not a live record"},
  }};
  for (const auto& [number, text] : kTexts) {
    if (number == code) return text;
  }
  // An empty view is how FatalError learns that there is no text; it then shows the bare number,
  // without ": ".
  return {};
}

}  // namespace db
