/*
 * Runs the printer dialog inside one box that stays up throughout. ShowReminder draws the frame
 * and title, ShowChoices replaces the text below them, and RunPrinterDialog then reads keys until
 * printing may start or Esc is pressed. ShowNotReady borrows row 18 of the same box, so the
 * choices above it survive and need no redrawing.
 */
#include "print/printer_dialog.h"

#include "os/ascii_case.h"
#include "sheet/wait_any_key.h"
#include "ui/print_spooler.h"
#include "ui/tones.h"

namespace print {
namespace {

using ui::kBlack;
using ui::kWhite;

void ShowReminder(ui::Screen& screen) {
  screen.DrawFilledBox(10, 8, 70, 19, ui::kLightCyan, kBlack, 1);
  screen.PutCentred(9, ui::kLightMagenta, kBlack, "Print Character Sheet Menu");
  screen.DrawHorizLine(12, 68, 10, ui::kLightCyan, kBlack, 1);
  screen.PutCentred(12, kWhite, kBlack, "Please make sure that your printer is  ");
  screen.PutCentred(13, kWhite, kBlack, "on-line, that it is at the top of form,");
  screen.PutCentred(14, kWhite, kBlack, "and that the paper is loaded.          ");
  screen.PutCentred(18, ui::kLightMagenta, kBlack, "[ Press any key ]");
  screen.RecolourArea(33, 18, 47, 18, kWhite, kBlack);
}

void ShowChoices(ui::Screen& screen) {
  // Clears inside the frame and below the line on row 10, so border, title and line remain.
  screen.ClearArea(11, 11, 69, 18, kWhite, kBlack);
  // Trailing blanks bring the three texts to 17 characters each, so centring starts them in the
  // same column and the key letters line up at column 33 for the recolouring below.
  screen.PutCentred(12, kWhite, kBlack, "<R>eset Printer  ");
  screen.PutCentred(14, kWhite, kBlack, "<P>rint Character");
  screen.PutCentred(16, kWhite, kBlack, "<ESC> = Abort    ");
  screen.RecolourArea(33, 12, 33, 14, ui::kLightMagenta, kBlack);
  screen.RecolourArea(33, 16, 35, 16, ui::kLightMagenta, kBlack);
}

void ShowNotReady(ui::Interface& interface) {
  interface.Play(ui::ErrorTone());
  interface.screen().PutCentred(18, ui::kLightCyan, ui::kMagenta,
                                " PRINTER NOT READY - Press a key ");
  sheet::WaitAnyKey(interface);
  interface.screen().ClearArea(11, 18, 69, 18, kWhite, kBlack);
}

}  // namespace

bool RunPrinterDialog(ui::Interface& interface, const std::function<void()>& draw_banner,
                      os::ProcessRunner& processes) {
  ui::Screen& screen = interface.screen();
  ShowReminder(screen);
  sheet::WaitAnyKey(interface);
  ShowChoices(screen);
  for (;;) {
    const ui::Key key = interface.GetKey();
    if (key == ui::kEsc) {
      screen.ClearArea(1, 1, 80, 25, kWhite, kBlack);
      // The clearing above also wiped rows 1–5, hence the banner is redrawn. Calling an empty
      // std::function would throw, hence the test.
      if (draw_banner) draw_banner();
      return false;
    }
    const char letter = os::AsciiUpper(static_cast<char>(key));
    if (letter == 'R') {
      ui::ResetPrinter();
    } else if (letter == 'P') {
      if (ui::PrinterStatus(processes) != 0) ShowNotReady(interface);
      // Asked afresh after the message, so a printer readied in the meantime starts printing
      // without a second P; otherwise the loop waits for another key.
      if (ui::PrinterStatus(processes) == 0) return true;
    }
  }
}

}  // namespace print
