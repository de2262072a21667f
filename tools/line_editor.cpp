/*
 * Edits one line of text in line_ and redraws it after every shared key. pos_ is the cursor's
 * 1-based column, so the character under it is line_[pos_ - 1]; it stays within the field and at
 * most one past the text. Keys that ApplyCommonKey refuses are left to the caller's own loop. The
 * constructor shows the cursor but draws no text, so a caller has to call Draw before waiting for
 * the first key.
 */
#include "tools/line_editor.h"

#include <algorithm>

#include "os/ascii_case.h"

namespace tools {
namespace {

bool IsBlank(char c) { return c == ' '; }

LineField FitOnScreen(LineField field) {
  field.max_len = std::clamp(field.max_len, 1, ui::kColumns);
  // The width is settled first because the limit for x depends on it: on 80 columns a field 20
  // wide can start at 61 at the latest.
  field.x = std::clamp(field.x, 1, ui::kColumns + 1 - field.max_len);
  return field;
}

}  // namespace

LineEditor::LineEditor(ui::Interface& interface, const LineField& field, std::string_view text,
                       bool upper_case_typing)
    : interface_(interface), field_(FitOnScreen(field)), upper_case_typing_(upper_case_typing) {
  // Cut to the fitted width in field_, which may differ from the one passed in.
  line_ = std::string(text.substr(0, static_cast<std::size_t>(field_.max_len)));
  interface_.screen().ShowCursor();
}

void LineEditor::SetLine(std::string_view text) {
  line_ = std::string(text.substr(0, static_cast<std::size_t>(field_.max_len)));
  // The new text may be shorter than the old, which would leave the cursor beyond its end.
  ClampPos();
}

void LineEditor::MoveToEnd() { pos_ = std::min(Length() + 1, field_.max_len); }

// A full line has no free column after its text, so there the limit is the last character.
void LineEditor::ClampPos() { pos_ = std::clamp(pos_, 1, std::min(Length() + 1, field_.max_len)); }

bool LineEditor::ApplyCommonKey(ui::Key key, Typed& typed) {
  typed = Typed::kIgnored;
  const int at = pos_ - 1;  // index of the character under the cursor
  switch (key) {
    case ui::kBackspace:
      if (pos_ >= 2) {
        line_.erase(static_cast<std::size_t>(at - 1), 1);
        --pos_;
      }
      break;
    case ui::kDel:
      if (at < Length()) line_.erase(static_cast<std::size_t>(at), 1);
      break;
    case ui::kCtrlBackspace:
      DeleteWordRight();
      break;
    case ui::CtrlKey('W'):
      if (at < Length()) line_.erase(static_cast<std::size_t>(at));
      break;
    case ui::kHome:
      pos_ = 1;
      break;
    case ui::kEnd:
      if (pos_ < field_.max_len) MoveToEnd();
      break;
    case ui::kLeft:
      pos_ = std::max(1, pos_ - 1);
      break;
    case ui::kRight:
      if (pos_ < field_.max_len && at < Length()) ++pos_;
      break;
    case ui::kCtrlLeft:
      if (pos_ > 1) {
        // 0 means that no word was found, and the cursor stays where it is.
        if (const int start = PreviousWordStart(pos_)) pos_ = start;
      }
      break;
    case ui::kCtrlRight:
      if (pos_ < field_.max_len && at < Length()) {
        if (const int start = NextWordStart(pos_)) pos_ = start;
      }
      break;
    case ui::kIns:
      insert_ = !insert_;
      // Brings back the normal shape, so the block is needed only when insert mode has just come
      // on.
      interface_.screen().ShowCursor();
      if (insert_) interface_.screen().SetCursorShape(ui::CursorShape::kBlock);
      break;
    case ui::AltKey('U'):
      line_ = os::AsciiUpperText(line_);
      break;
    case ui::AltKey('L'):
      // A field that upper-cases what is typed keeps its capitals.
      if (!upper_case_typing_) {
        line_ = os::AsciiLowerText(line_);
      }
      break;
    default:
      const std::optional<std::uint8_t> byte = ui::TypedByte(key);
      // Returns before Draw, so a key meant for the caller changes neither line nor screen.
      if (!byte) return false;
      typed = Type(static_cast<char>(*byte));
      break;
  }
  Draw();
  return true;
}

Typed LineEditor::Type(char c) {
  if (upper_case_typing_) c = os::AsciiUpper(c);
  const auto at = static_cast<std::size_t>(pos_ - 1);
  const bool last_column = pos_ == field_.max_len;
  if (insert_) {
    // A full line refuses an insertion instead of pushing its last character out.
    if (Length() >= field_.max_len) return Typed::kIgnored;
    line_.insert(at, 1, c);
  } else if (at < line_.size()) {
    line_[at] = c;
  } else {
    line_.push_back(c);
  }
  // The cursor stays on the last column: in a field 3 wide holding "abc", overwriting there with x
  // gives "abx" and leaves the cursor at 3.
  if (!last_column) ++pos_;
  // In overwrite mode kOverwroteLastColumn is also returned when that column was still empty and
  // the character was appended.
  return (last_column && !insert_) ? Typed::kOverwroteLastColumn : Typed::kPlaced;
}

// Deletes up to the start of the next word, or to the end of the line when
// the cursor is in the last word.
void LineEditor::DeleteWordRight() {
  const int at = pos_ - 1;
  if (at >= Length()) return;
  const int next = NextWordStart(pos_);
  const int end = next ? next - 1 : Length();
  // In "one two" with the cursor on column 2, the next word starts at 5, so three characters go
  // and "otwo" remains.
  line_.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(end - at));
}

int LineEditor::NextWordStart(int p) const {
  // Starts at index p, the column after p; as p is at least 1, index i - 1 exists.
  for (int i = p; i < Length(); ++i) {  // index i is column i + 1 > p
    if (!IsBlank(line_[static_cast<std::size_t>(i)]) &&
        IsBlank(line_[static_cast<std::size_t>(i - 1)])) {
      return i + 1;
    }
  }
  return 0;
}

int LineEditor::PreviousWordStart(int p) const {
  // In "one two", p = 6 finds column 5, the start of the word p is in, and p = 5 finds column 1.
  for (int i = std::min(p - 2, Length() - 1); i >= 0; --i) {  // columns before p
    if (!IsBlank(line_[static_cast<std::size_t>(i)]) &&
        (i == 0 || IsBlank(line_[static_cast<std::size_t>(i - 1)]))) {
      return i + 1;
    }
  }
  return 0;
}

void LineEditor::WriteLine(int fg, int bg) {
  std::string shown = line_;
  // Blanks up to the field width cover characters left on the screen from a longer line.
  shown.resize(static_cast<std::size_t>(field_.max_len), ' ');
  interface_.screen().PutText(field_.x, field_.y, fg, bg, shown);
}

void LineEditor::Draw() {
  WriteLine(field_.edit_fg, field_.edit_bg);
  interface_.screen().MoveCursor(field_.x + pos_ - 1, field_.y);
}

void LineEditor::DrawDone() { WriteLine(field_.done_fg, field_.done_bg); }

}  // namespace tools
