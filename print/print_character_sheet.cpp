/*
 * Carries one character from the dialogs to paper or disk. PrintCharacterSheet settles the
 * destination, finishes that destination's dialog, and then lets ShowProgress replace the screen.
 * SheetText runs last, so the sheet is stamped with the time of printing and not that of the first
 * question. The two branches report trouble differently: a failed print command is shown on the
 * spot by ShowPrintFailure, while a failed file write is handed back to the caller.
 */
#include "print/print_character_sheet.h"

#include <string>

#include "print/destination_dialog.h"
#include "print/file_dialog.h"
#include "print/printer_dialog.h"
#include "printout/sheet_printout.h"
#include "sheet/wait_any_key.h"
#include "ui/tones.h"

namespace print {
namespace {

// The progress box ends on row 17, so the message on row 19 and the reason on row 20 stand below
// it, and clearing those two rows leaves the box whole.
constexpr int kFailureRow = 19;

void ShowProgress(ui::Interface& interface, const characters::CharacterRecord& record) {
  ui::Screen& screen = interface.screen();
  screen.HideCursor();
  screen.ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  screen.DrawBox(20, 9, 60, 17, ui::kWhite, ui::kBlack, 1);
  screen.PutCentred(11, ui::kLightCyan, ui::kBlack, "Printing character sheet for:");
  screen.PutCentred(13, ui::kWhite, ui::kBlack, record.Name.Value());
  screen.PutCentred(15, ui::kLightMagenta, ui::kBlack, "[ Please wait ]");
  interface.Refresh();
}

// The message on one row, the reason (cut to the screen's width) below it.
// Keys typed while the command ran were typed before the message could be
// seen: they are dropped, so that only a key pressed after it answers it.
void ShowPrintFailure(ui::Interface& interface, const std::string& why) {
  ui::Screen& screen = interface.screen();
  interface.Play(ui::ErrorTone());
  screen.PutCentred(kFailureRow, ui::kLightCyan, ui::kMagenta, " PRINTING FAILED - Press a key ");
  screen.PutCentred(kFailureRow + 1, ui::kWhite, ui::kBlack, why.substr(0, ui::kColumns));
  interface.FlushKeyboard();
  sheet::WaitAnyKey(interface);
  screen.ClearArea(1, kFailureRow, 80, kFailureRow + 1, ui::kWhite, ui::kBlack);
}

// The clock is read once per sheet, so the printed date and time belong to the same instant.
std::string SheetText(ui::Interface& interface, const characters::CharacterRecord& record) {
  return printout::PrintoutText(printout::LayOutSheet(record, interface.clock().Now()));
}

}  // namespace

std::optional<PrintFileFailure> PrintCharacterSheet(PrintContext& context,
                                                    const characters::CharacterRecord& record) {
  ui::Interface& interface = context.interface;
  const std::optional<Destination> destination = ChooseDestination(interface);
  if (!destination) return std::nullopt;

  if (*destination == Destination::kPrinter) {
    if (!RunPrinterDialog(interface, context.draw_banner, context.processes)) return std::nullopt;
    ShowProgress(interface, record);
    ui::PrintSpooler printer(ui::PrintCommand(), context.print_time_limit, context.processes);
    printer.Write(SheetText(interface, record));
    // The outcome is taken from Close, after the whole text has been written.
    if (!printer.Close()) ShowPrintFailure(interface, printer.error());
    // Reached after success and after a failure already shown, so the caller cannot tell the two
    // apart, nor either from Esc.
    return std::nullopt;
  }

  const std::optional<std::string> path =
      AskPrintFileName(interface, context.files, record.Name.Value());
  if (!path) return std::nullopt;
  ShowProgress(interface, record);
  return ReplacePrintFile(context.files, *path, SheetText(interface, record));
}

}  // namespace print
