/*
 * Draws short texts in fixed colours and reads the keys that answer them; ShowRecordNumber calls
 * Refresh itself, as it waits for no key.
 */
#include "sortx/sortx_screen.h"

#include <string>

#include "os/ascii_case.h"
#include "ui/keys.h"

namespace sortx {

void ClearWorkArea(ui::Screen& screen) { screen.ClearArea(1, 7, 80, 25, ui::kWhite, ui::kBlack); }

void PutChoiceLine(ui::Screen& screen, int row, std::string_view text,
                   const std::array<int, 5>& letter_columns) {
  screen.PutCentred(row, ui::kLightCyan, ui::kBlack, text);
  for (int column : letter_columns) {
    screen.RecolourArea(column, row, column, row, ui::kYellow, ui::kBlack);
  }
}

std::optional<char> ReadChoice(ui::Interface& interface, std::string_view choices) {
  for (;;) {
    const ui::Key key = interface.GetKey();
    if (key == ui::kEsc) return std::nullopt;
    // The key < 128 test below matters because this cast drops the high bits: key 334 (256 + 78)
    // would otherwise pass for 'N'. Keys that are not accepted are ignored and the loop reads on.
    const char upper = os::AsciiUpper(static_cast<char>(key));
    if (key < 128 && choices.find(upper) != std::string_view::npos) return upper;
  }
}

void ShowRecordNumber(ui::Interface& interface, std::int32_t rec_no) {
  interface.screen().PutCentred(12, ui::kYellow, ui::kBlack,
                                "Record #: " + std::to_string(rec_no) + "  ");
  interface.Refresh();
}

void WaitForKey(ui::Interface& interface, int row) {
  interface.screen().PutCentred(row, ui::kWhite, ui::kBlack, "[ Press any key ]");
  interface.GetKey();
}

}  // namespace sortx
