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

constexpr int kFailureRow = 19;

void ShowProgress(ui::Terminal& terminal, const characters::CharacterRecord& record) {
  ui::Screen& screen = terminal.screen();
  screen.HideCursor();
  screen.ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  screen.DrawBox(20, 9, 60, 17, ui::kWhite, ui::kBlack, 1);
  screen.PutCentred(11, ui::kLightCyan, ui::kBlack, "Printing character sheet for:");
  screen.PutCentred(13, ui::kWhite, ui::kBlack, record.Name.Value());
  screen.PutCentred(15, ui::kLightMagenta, ui::kBlack, "[ Please wait ]");
  terminal.Refresh();
}

// The message on one row, the reason (cut to the screen's width) below it.
// Keys typed while the command ran were typed before the message could be
// seen: they are dropped, so that only a key pressed after it answers it.
void ShowPrintFailure(ui::Terminal& terminal, const std::string& why) {
  ui::Screen& screen = terminal.screen();
  terminal.Play(ui::ErrorTone());
  screen.PutCentred(kFailureRow, ui::kLightCyan, ui::kMagenta, " PRINTING FAILED - Press a key ");
  screen.PutCentred(kFailureRow + 1, ui::kWhite, ui::kBlack, why.substr(0, ui::kColumns));
  terminal.FlushKeyboard();
  sheet::WaitAnyKey(terminal);
  screen.ClearArea(1, kFailureRow, 80, kFailureRow + 1, ui::kWhite, ui::kBlack);
}

std::string SheetText(ui::Terminal& terminal, const characters::CharacterRecord& record) {
  return printout::PrintoutText(printout::LayOutSheet(record, terminal.clock().Now()));
}

}  // namespace

std::optional<PrintFileFailure> PrintCharacterSheet(PrintContext& context,
                                                    const characters::CharacterRecord& record) {
  ui::Terminal& terminal = context.terminal;
  const std::optional<Destination> destination = ChooseDestination(terminal);
  if (!destination) return std::nullopt;

  if (*destination == Destination::kPrinter) {
    if (!RunPrinterDialog(terminal, context.draw_banner, context.processes)) return std::nullopt;
    ShowProgress(terminal, record);
    ui::PrintSpooler printer(ui::PrintCommand(), context.print_time_limit, context.processes);
    printer.Write(SheetText(terminal, record));
    if (!printer.Close()) ShowPrintFailure(terminal, printer.error());
    return std::nullopt;
  }

  const std::optional<std::string> path =
      AskPrintFileName(terminal, context.files, record.Name.Value());
  if (!path) return std::nullopt;
  ShowProgress(terminal, record);
  return ReplacePrintFile(context.files, *path, SheetText(terminal, record));
}

}  // namespace print
