/*
 * Moves a field's cursor and edits the text around it. The position in the text is what the
 * operations work on; SyncColumn derives the screen column from it, the picture and, for
 * right-justified fields, the text length. An operation therefore has to finish changing text and
 * position before its last SyncColumn call.
 */
#include "forms/field_editor.h"

#include <algorithm>
#include <vector>

#include "text/picture.h"

namespace forms {
namespace {

int TextLength(const InputField& field) { return static_cast<int>(field.edit_text.size()); }

// The cursor column follows from p: the input position that shows the
// character at p (the position left of a right-justified text for p = 0).
void SyncColumn(InputField& field) {
  const std::vector<int> positions = text::InputPositions(field.picture);
  const int n = static_cast<int>(positions.size());
  if (n == 0) {
    // Without input positions the cursor rests on the picture's last character, or at x when the
    // picture is empty.
    field.cursor_column = field.x - 1 + std::max(1, static_cast<int>(field.picture.size()));
    return;
  }
  const int p = field.cursor_position;
  // With 5 input positions and a right-justified text of 2, p = 2 gives k = 5, the right edge, and
  // p = 0 gives k = 3, just left of the text.
  const int k = field.rules.right_justify ? n - TextLength(field) + p : p;
  field.cursor_column = field.x - 1 + positions[static_cast<std::size_t>(std::clamp(k, 1, n) - 1)];
}

void EraseAt(InputField& field, int p) {
  if (p >= 1 && p <= TextLength(field)) field.edit_text.erase(static_cast<std::size_t>(p - 1), 1);
}

void InsertAt(InputField& field, int p, char c) {
  // A position past the end appends.
  const int index = std::clamp(p - 1, 0, TextLength(field));
  field.edit_text.insert(static_cast<std::size_t>(index), 1, c);
}

}  // namespace

void PlaceCursor(InputField& field) {
  const int length = TextLength(field);
  if (field.rules.right_justify) {
    field.cursor_position = length;
  } else {
    field.cursor_position = length == 0 ? 1 : std::min(length + 1, field.input_positions);
  }
  SyncColumn(field);
}

bool CursorRight(InputField& field) {
  const int p = field.cursor_position;
  const int length = TextLength(field);
  // Left-justified text allows one step past its last character, where typing appends.
  const bool room = field.rules.right_justify ? p < length : p <= length;
  if (p >= field.input_positions || !room) return false;
  ++field.cursor_position;
  SyncColumn(field);
  return true;
}

bool CursorLeft(InputField& field) {
  const int p = field.cursor_position;
  const bool to_insertion_point =
      field.rules.right_justify && p == 1 && TextLength(field) != field.input_positions;
  if (p <= 1 && !to_insertion_point) return false;
  --field.cursor_position;
  SyncColumn(field);
  return true;
}

void CursorHome(InputField& field) {
  for (;;) {
    const int column = field.cursor_column;
    // A right-justified text longer than the picture has several positions clamped to the first
    // column. With 3 input positions and 5 characters, p = 3 and p = 2 share it, so the loop ends
    // at p = 2.
    if (!CursorLeft(field) || field.cursor_column == column) return;
  }
}

void DeleteBeforeCursor(InputField& field) {
  if (field.cursor_position <= 1) return;
  if (field.rules.right_justify) {
    // Text length and position both shrink by one, so the column stays put and the cursor keeps
    // its character.
    EraseAt(field, field.cursor_position - 1);
    --field.cursor_position;
  } else {
    CursorLeft(field);
    EraseAt(field, field.cursor_position);
  }
  SyncColumn(field);
}

void DeleteAtCursor(InputField& field) {
  const int p = field.cursor_position;
  if (p < 1 || p > TextLength(field)) return;
  EraseAt(field, p);
  // The text before the cursor shifts right: "123" at p = 2 becomes "13" at p = 1, in the same
  // column.
  if (field.rules.right_justify) --field.cursor_position;
  SyncColumn(field);
}

void ClearField(InputField& field) {
  field.edit_text.clear();
  PlaceCursor(field);
}

char PictureCharAtCursor(const InputField& field) {
  const int index = field.cursor_column - field.x;
  if (index < 0 || index >= static_cast<int>(field.picture.size())) return '\0';
  return field.picture[static_cast<std::size_t>(index)];
}

bool PutCharacter(InputField& field, char c, bool insert_mode) {
  const int length = TextLength(field);
  const int n = field.input_positions;
  const bool right = field.rules.right_justify;
  if (insert_mode) {
    if (length < n) {
      if (right) {
        // Stepping first puts the new character after the one under the cursor; from p = 0 it
        // becomes the first.
        ++field.cursor_position;
        InsertAt(field, field.cursor_position, c);
      } else {
        InsertAt(field, field.cursor_position, c);
        CursorRight(field);
      }
    } else if (n == 1) {
      // A full field of one position replaces its character even in insert mode.
      field.edit_text.assign(1, c);
      field.cursor_position = 1;
    } else {
      return false;
    }
  } else if (right && field.cursor_position == 0) {
    if (length >= n) return false;
    // At p = 0 there is no character to overwrite, so this inserts.
    InsertAt(field, 1, c);
    field.cursor_position = 1;
  } else {
    if (field.cursor_position < 1 || (field.cursor_position > length && length >= n)) return false;
    // Past the end of the text nothing is erased, and the insertion appends.
    EraseAt(field, field.cursor_position);
    InsertAt(field, field.cursor_position, c);
    CursorRight(field);
  }
  SyncColumn(field);
  return true;
}

}  // namespace forms
