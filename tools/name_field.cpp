/*
 * Runs the key loop of a field ended by Enter or Esc. Shared keys go to LineEditor, which redraws
 * by itself; the others are handled here and redrawn at the foot of the loop.
 */
#include "tools/name_field.h"

#include <optional>

namespace tools {

FieldExit EditNameField(ui::Interface& interface, const LineField& field, std::string& text) {
  LineEditor editor(interface, field, text, /*upper_case_typing=*/true);
  // Taken from the editor, so Ctrl-O restores the text as cut to the field.
  const std::string original = editor.line();
  std::optional<std::string> undo;
  editor.Draw();
  for (;;) {
    const ui::Key key = interface.ReadKeyDirect();
    Typed typed;
    if (editor.ApplyCommonKey(key, typed)) continue;
    switch (key) {
      case ui::CtrlKey('D'):
        // A second Ctrl-D does not replace the copy; Ctrl-U empties it, and the next Ctrl-D can
        // then store a new one.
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
        interface.screen().HideCursor();
        return FieldExit::kAccepted;
      case ui::kEsc:
        editor.DrawDone();
        interface.screen().HideCursor();
        return FieldExit::kEscaped;
      default:
        break;  // every other key is ignored
    }
    editor.Draw();
  }
}

}  // namespace tools
