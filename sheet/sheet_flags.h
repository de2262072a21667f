// The character sheet's program-wide switches. One SheetFlags lives with the
// program's other shared state; the sheet screens, forms, adding and editing
// read and set it.
#pragma once

namespace sheet {

struct SheetFlags {
  // True only while a character is viewed: the value slots are filled and the
  // edit footers are left off.
  bool SheetViewMode = false;
  // Set when the last page (or page sequence) was abandoned; the caller then
  // drops that page's changes.
  bool SheetAborted = false;
  // True while characters are being added: page 1 checks for duplicate names
  // and offers the race and class lists, and the sheet starts from the
  // generation step instead of the current record.
  bool AddingCharacter = false;
};

}  // namespace sheet
