// Screen pieces that the sort and extract screens share. They draw in the
// work area below the banner (rows 7-25), white on black unless said.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/interface.h"

namespace sortx {

// Blanks rows 7-25.
void ClearWorkArea(ui::Screen& screen);

// `text` centred on `row` in light cyan, its choice letters (at the five
// columns) in yellow.
void PutChoiceLine(ui::Screen& screen, int row, std::string_view text,
                   const std::array<int, 5>& letter_columns);

// Reads keys until one of `choices` (capitals; either case accepted) or
// Esc; the choice in capitals, or nothing for Esc.
std::optional<char> ReadChoice(ui::Interface& interface, std::string_view choices);

// "Record #: " with `rec_no` and two blanks, centred on row 12 in yellow.
void ShowRecordNumber(ui::Interface& interface, std::int32_t rec_no);

// "[ Press any key ]" centred on `row`, then one key.
void WaitForKey(ui::Interface& interface, int row);

}  // namespace sortx
