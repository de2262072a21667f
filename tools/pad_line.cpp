#include "tools/pad_line.h"

#include <optional>

namespace tools {
namespace {

std::optional<PadExit> CommandFor(ui::Key key) {
  switch (key) {
    case ui::kEnter:
    case ui::kDown:
      return PadExit::kNextLine;
    case ui::kUp:
      return PadExit::kPreviousLine;
    case ui::CtrlKey('D'):
      return PadExit::kDeleteLine;
    case ui::CtrlKey('Z'):
    case ui::kF10:
      return PadExit::kSave;
    case ui::CtrlKey('F'):
      return PadExit::kLoadFile;
    case ui::kEsc:
      return PadExit::kEscape;
    case ui::AltKey('P'):
      return PadExit::kPrint;
    case ui::AltKey('A'):
      return PadExit::kAbort;
    case ui::AltKey('C'):
      return PadExit::kClearPad;
    case ui::kF1:
      return PadExit::kHelp;
    case ui::kPgUp:
      return PadExit::kFirstLine;
    case ui::kPgDn:
      return PadExit::kLastLine;
    default:
      return std::nullopt;
  }
}

// Takes the word that ends the line off it. A line that ends in a blank has
// no word cut at the margin, so nothing moves: moving the word before the
// blank would join it to whatever is typed next.
std::string TakeLastWord(std::string& line) {
  if (line.empty() || line.back() == ' ') return {};
  const std::size_t blank = line.find_last_of(' ');
  const std::size_t start = blank == std::string::npos ? 0 : blank + 1;
  std::string word = line.substr(start);
  line.erase(start);
  return word;
}

}  // namespace

PadLineEnd EditPadLine(ui::Interface& interface, const LineField& field, std::string& text) {
  LineEditor editor(interface, field, text, /*upper_case_typing=*/false);
  editor.MoveToEnd();
  editor.Draw();
  PadLineEnd end;
  for (;;) {
    const ui::Key key = interface.ReadKeyDirect();
    Typed typed;
    if (editor.ApplyCommonKey(key, typed)) {
      if (typed != Typed::kOverwroteLastColumn) continue;
      std::string line = editor.line();
      end.carry_word = TakeLastWord(line);
      editor.SetLine(line);
      end.exit = PadExit::kNextLine;
      break;
    }
    if (const std::optional<PadExit> command = CommandFor(key)) {
      if (*command == PadExit::kDeleteLine) editor.SetLine("");
      end.exit = *command;
      break;
    }
  }
  text = editor.line();
  editor.DrawDone();
  interface.screen().ShowCursor();
  return end;
}

}  // namespace tools
