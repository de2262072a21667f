// The one-line text editor shared by the note pad's file-name field and its
// text lines: a working copy of a text edited in place on the screen, with the
// editing keys both variants have in common. The variants (name_field.h,
// pad_line.h) own the key loop and the keys that end it.
#pragma once

#include <string>
#include <string_view>

#include "ui/interface.h"
#include "ui/keys.h"

namespace tools {

// Where a field sits on the screen and how it looks.
struct LineField {
  int x = 1;        // column of the first character (moved left when the field would pass 80)
  int y = 1;        // row
  int max_len = 1;  // field width and longest text, 1–80
  int edit_fg = ui::kWhite, edit_bg = ui::kBlack;  // while editing
  int done_fg = ui::kWhite, done_bg = ui::kBlack;  // after the editor ends
};

// What typing a character did.
enum class Typed {
  kIgnored,             // insert mode with a full line
  kPlaced,              // the character is in the line
  kOverwroteLastColumn  // placed by overwriting at the last column: the pad line wraps here
};

class LineEditor {
 public:
  // The working line starts as `text` cut to the field width; typing
  // overwrites; the cursor is at column 1 and visible in its normal shape.
  // `upper_case_typing` upper-cases typed letters, and Alt-L then leaves
  // the line in capitals.
  LineEditor(ui::Interface& interface, const LineField& field, std::string_view text,
             bool upper_case_typing);

  const std::string& line() const { return line_; }
  // Replaces the working line (cut to the field width); the cursor is kept
  // but never left more than one past the end of the text.
  void SetLine(std::string_view text);
  // Puts the cursor one past the end of the text, or on the last column
  // when the text fills the field.
  void MoveToEnd();

  // Applies one of the keys both variants share (typing 32–126, Backspace,
  // Del, Ctrl-Backspace, Ctrl-W, Home, End, Left, Right, Ctrl-Left,
  // Ctrl-Right, Ins, Alt-U, Alt-L) and redraws. False for any other key.
  // `typed` tells what a printable key did (kIgnored for the others).
  bool ApplyCommonKey(ui::Key key, Typed& typed);

  // Writes the line in the editing colours and places the cursor.
  void Draw();
  // Writes the line in the colours of a finished field.
  void DrawDone();

 private:
  Typed Type(char c);
  void DeleteWordRight();
  // Start (1-based) of the first word that begins after / before column p; 0 when none.
  int NextWordStart(int p) const;
  int PreviousWordStart(int p) const;
  int Length() const { return static_cast<int>(line_.size()); }
  void ClampPos();
  void WriteLine(int fg, int bg);

  ui::Interface& interface_;
  LineField field_;
  bool upper_case_typing_;
  std::string line_;
  int pos_ = 1;
  bool insert_ = false;
};

}  // namespace tools
