#include "tools/name_field.h"

#include <optional>

namespace tools {

FieldExit EditNameField(ui::Terminal& term, const LineField& field, std::string& text) {
  LineEditor editor(term, field, text, /*upper_case_typing=*/true);
  const std::string original = editor.line();
  std::optional<std::string> undo;
  editor.Draw();
  for (;;) {
    const ui::Key key = term.ReadKeyDirect();
    Typed typed;
    if (editor.ApplyCommonKey(key, typed)) continue;
    switch (key) {
      case ui::CtrlKey('D'):
        if (!undo) undo = editor.line();
        editor.SetLine("");
        break;
      case ui::CtrlKey('U'):
        if (undo) {
          editor.SetLine(*undo);
          undo.reset();
        }
        break;
      case ui::CtrlKey('O'):
        editor.SetLine(original);
        break;
      case ui::kEnter:
        text = editor.line();
        editor.DrawDone();
        term.screen().HideCursor();
        return FieldExit::kAccepted;
      case ui::kEsc:
        editor.DrawDone();
        term.screen().HideCursor();
        return FieldExit::kEscaped;
      default:
        break;  // every other key is ignored
    }
    editor.Draw();
  }
}

}  // namespace tools
