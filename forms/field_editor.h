// Editing one field: its cursor (position p in the edit text and the screen
// column that shows it) and the characters typed into it. Every operation
// keeps the cursor column on one of the picture's input positions, so the
// cursor never leaves the picture.
//
// p counts from 1. A right-justified field shows its text against the right
// edge of the picture; its p may be 0, the insertion point before the first
// character, while the field is not full.
#pragma once

#include <cstdint>

#include "forms/field_table.h"

namespace forms {

// Puts the cursor where editing starts: after the text (on the last input
// position when the field is full), or on the last character of a
// right-justified text.
void PlaceCursor(InputField& field);
// One position right or left; false when the rules do not allow it.
bool CursorRight(InputField& field);
bool CursorLeft(InputField& field);
// Left until the cursor column stops changing.
void CursorHome(InputField& field);
// Backspace and Del.
void DeleteBeforeCursor(InputField& field);
void DeleteAtCursor(InputField& field);
// Alt-D: the text emptied and the cursor placed.
void ClearField(InputField& field);

// The picture character under the cursor; '\0' when the cursor is on none.
char PictureCharAtCursor(const InputField& field);
// Inserts or overwrites `c` at the cursor. False, with nothing changed, when
// the field has no room for it (the caller beeps).
bool PutCharacter(InputField& field, char c, bool insert_mode);

}  // namespace forms
