/*
 * Draws the list of editing keys in a pop-up window, waits for one key and closes it. The cursor
 * is hidden before the window is opened and shown again on both paths, so a failed open does not
 * leave it hidden.
 */
#include "tools/pad_help.h"

#include <string>
#include <string_view>

namespace tools {
namespace {

constexpr std::string_view kKeys[] = {
    "Ctrl-BackSpace    : Delete word to right of cursor",
    "Ctrl-W            : Delete from cursor to end of line",
    "Ctrl-D            : Delete entire line",
    "Ctrl-Right Arrow  : Move to word right of cursor",
    "Ctrl-Left Arrow   : Move to word left of cursor",
    "Alt-U             : Convert entire line to UPPER-case",
    "Alt-L             : Convert entire line to lower-case",
    "Alt-P             : Print Note Pad",
    "Alt-C             : Clear Note Pad",
    "Ctrl-F            : Load another file",
    "Alt-A or <ESC>    : Abort - Do not save changes/file",
    "Ctrl-Z or <F10>   : End Input - Save changes/file",
};
// The length of the longest entries, such as the Ctrl-W one; resize would cut the end off anything
// longer.
constexpr std::size_t kLineWidth = 53;

}  // namespace

void ShowPadHelp(ui::Interface& interface) {
  ui::Screen& screen = interface.screen();
  screen.HideCursor();
  if (interface.OpenWindow(11, 4, 69, 21, ui::kWhite, ui::kBlue, 9)) {
    screen.PutCentred(5, ui::kYellow, ui::kBlue, "EDITING KEYS");
    screen.DrawHorizLine(12, 68, 6, ui::kWhite, ui::kBlue, 1);
    screen.PutText(11, 6, ui::kWhite, ui::kBlue, "\xC3");
    screen.PutText(69, 6, ui::kWhite, ui::kBlue, "\xB4");
    int row = 7;
    for (std::string_view keys : kKeys) {
      std::string line(keys);
      // Padding to one width makes PutCentred start each row in the same column, which keeps the
      // colons aligned.
      line.resize(kLineWidth, ' ');
      screen.PutCentred(row++, ui::kLightCyan, ui::kBlue, line);
    }
    screen.PutCentred(20, ui::kWhite, ui::kBlue, "Press any key...");
    interface.GetKey();
    interface.CloseWindow();
  }
  screen.ShowCursor();
}

}  // namespace tools
