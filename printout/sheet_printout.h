// The printed character sheet: two pages of plain text for a 75-column page,
// carrying what the four sheet screens show.
//
// Page 1 is 62 lines (its last holds a form feed alone), page 2 is 59 lines
// (its last is a form feed with no line end after it). In the text every line
// but that last one ends in CR LF. Texts are the record's code page 437 bytes
// as stored; numbers are decimal, reals are rounded to whole numbers (halves
// away from zero). A column width cuts a text to it, never a number: every
// value the sheet forms accept fits, so no line is longer than 76 characters.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "characters/character_record.h"

namespace printout {

inline constexpr int kPage1Lines = 62;
inline constexpr int kPage2Lines = 59;

// The notice on page 2's last text line, naming the program's maker; it is
// exactly 37 characters wide.
inline constexpr char kMakerNotice[] = "| Copyright (C) 1989 Morvane Products";
static_assert(sizeof kMakerNotice - 1 == 37);

struct SheetPrintout {
  std::vector<std::string> page1;  // kPage1Lines lines, without line ends
  std::vector<std::string> page2;  // kPage2Lines lines, without line ends
  bool operator==(const SheetPrintout&) const = default;
};

// The two pages of `record`, dated and timed `printed_at` (local time).
SheetPrintout LayOutSheet(const characters::CharacterRecord& record,
                          std::chrono::system_clock::time_point printed_at);

// The pages as they are printed or written to a file.
std::string PrintoutText(const SheetPrintout& printout);

}  // namespace printout
