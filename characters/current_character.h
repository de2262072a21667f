// The character being added, edited, viewed or printed: the record buffer
// and its sheet edit copy. One lives for the whole run, beside the open
// database.
#pragma once

#include "characters/character_record.h"
#include "characters/sheet_values.h"

namespace characters {

struct CurrentCharacter {
  CharacterRecord CurrentRecord;
  SheetValues SheetFields;
};

}  // namespace characters
