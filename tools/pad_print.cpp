#include "tools/pad_print.h"

#include <algorithm>

#include "os/ascii_case.h"
#include "ui/print_spooler.h"
#include "ui/tones.h"

namespace tools {
namespace {

constexpr std::size_t kLongestMessage = 70;

// Keys typed while the command ran were typed before the message could be
// seen: they are dropped, so that only a key pressed after it closes it.
void ShowPrintFailure(ui::Interface& interface, const std::string& why) {
  std::string text = " Printing failed: " + why;
  text.resize(std::min(text.size(), kLongestMessage));
  text += ' ';
  const int x = 40 - static_cast<int>(text.size() + 2) / 2;
  interface.FlushKeyboard();
  interface.MessageBox(x, 12, ui::kWhite, ui::kRed, 9, text);
}

std::string PadPrintout(const NotePadState& pad) {
  std::string text = os::AsciiUpperText(pad.file_name);
  text += "\r\n\r\n";
  for (const std::string& line : pad.lines) text += line + "\r\n";
  return text;
}

}  // namespace

void PrintPad(ui::Interface& interface, const NotePadState& pad) {
  if (ui::PrinterStatus() != 0) {
    interface.Play(ui::Chime());
    return;
  }
  ui::PrintSpooler printer;
  printer.Write(PadPrintout(pad));
  if (!printer.Close()) {
    interface.Play(ui::Chime());
    ShowPrintFailure(interface, printer.error());
  }
}

}  // namespace tools
