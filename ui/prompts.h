// One-line prompts: a prompt text and an input field, edited from the
// keyboard and accepted with Enter or left with Esc.
//
// Layout, shared by every prompt: the prompt text is written at (x, y) and
// the field follows it on the same row. A prompt text that starts with "^"
// is written (without the "^") at (x, y − 1), on the row above the field,
// and one that starts with "_" at (x, y + 1), below it; the field then
// starts at (x, y). x 0 counts as 2, a row off the screen as 2, and x moves
// left so that the whole line (prompt and field) ends by column 80. A box
// style other than 0 opens a window with a filled box of that style (see
// Interface::OpenWindow) one cell around the line; the window is closed, and
// the screen under it restored, when the prompt ends. Without a box the
// prompt and the final field stay on the screen.
//
// Editing keys: printable characters (32–126) are typed into the field
// (inserting, or overwriting after Ins), Backspace deletes the character
// before the cursor, Del the one under it, Left/Right/Home/End move the
// cursor, Ins toggles insert and overwrite (overwrite shows a block cursor).
// Enter accepts; Esc ends the prompt leaving the variable as it was. Every
// other key is ignored. All keys are read through Interface::GetKey, so the
// idle hook and the key hook run inside prompts.
//
// Looks and behaviour follow terminal.settings().prompt: the field's
// filler, where the cursor starts, whether a printable key typed as the
// first key of an edit empties the field (a first key that moves the cursor
// or edits means the text is being changed, not replaced; keys the field
// ignores do not count), whether an empty number is refused, the colours
// and the row of the error messages.
//
// Every call returns the key that ended it: kEnter or kEsc (27). The cursor
// is left hidden.
#pragma once

#include <string>
#include <string_view>

#include "ui/interface.h"
#include "ui/keys.h"

namespace ui {

// A one-character field showing "Y" or "N" from answer; only Y and N (either
// case) are taken. On Enter answer becomes true for "Y", false for "N".
Key ReadYesNo(Interface& interface, int x, int y, std::string_view prompt, int box, bool& answer);

// Text of up to maxlen characters, starting from text (cut to maxlen);
// letters a–z are upper-cased as they are typed. On Enter text is the field.
Key ReadUpperText(Interface& interface, int x, int y, std::string_view prompt, int maxlen, int box,
                  std::string& text);

// As ReadUpperText, keeping the case of what is typed.
Key ReadText(Interface& interface, int x, int y, std::string_view prompt, int maxlen, int box,
             std::string& text);

// An integer in a field `width` characters wide, starting from n. max 0
// means 32767; min not below max means −32768; a start value outside
// [min, max] becomes min. On Enter the field must hold an integer (blanks
// around it allowed) within the range: otherwise "Invalid number - press any
// key to resume" or "Error value must be in the range <min> to <max> - press
// any key to resume" is shown on the error row until a key is pressed, and
// the field is edited again (Esc at the message puts the old value back
// into the field). An empty field keeps n unless the settings refuse it as
// an invalid number.
Key ReadNumber(Interface& interface, int x, int y, int width, std::string_view prompt, int box,
               int& n, int min, int max);

}  // namespace ui
