// Editing a character through its sheet pages: the page driver that adding
// and editing share, and the browse's edit command.
#pragma once

#include <cstdint>
#include <string>

#include "sheet/character_context.h"

namespace sheet {

// The sheet page driver. Makes sure a database is open first (asking the
// referee to choose one; declining returns with nothing done).
//
// Editing (AddingCharacter clear): a window offers F1–F4 (one page) and
// Enter (all four pages in turn) until Esc. Each choice starts from
// CurrentRecord; what a page accepts is stored back into CurrentRecord, an
// abandoned single page changes nothing. An abandoned page of the
// all-pages sequence returns at once with SheetAborted set.
//
// Adding (AddingCharacter set): page 1 is drawn, the new character is
// started (NewCharacterSheet) and pages 1–4 run in turn; after page 4 the
// sheet is stored into CurrentRecord. An abandoned page returns at once
// with SheetAborted set. A read-only database refuses the new character
// with a notice (characters/read_only.h) before page 1, SheetAborted set.
void EditSheetPages(CharacterContext& context);

// The browse's edit command for record `record_number`, the character the
// browse shows, whose name key is `name_key`. The record is read again by
// its number, never looked up by name (a database left with two characters
// of one name must have the one shown edited); it is edited only when it is
// still live and still has that name key. It is then read into
// CurrentRecord and edited through EditSheetPages. An abandoned sequence
// writes nothing and puts the stored record back into CurrentRecord, so
// that the browse goes on with what is stored. Otherwise the record is
// written back and each key whose upper-cased value changed is replaced
// (name, race, class, status), then the data file and the four indexes are
// flushed.
//
// A new name that another character already holds is refused: a window
// says so, the character keeps its old name (and name key), and every
// other change is written.
//
// A record that is free (a stale index entry), past the end of the data
// file or now holds another name edits nothing (a freed slot is never
// written back as live); the files are flushed all the same and false is
// returned. True when the record was there to edit.
bool EditCurrentCharacter(CharacterContext& context, const std::string& name_key,
                          std::int32_t record_number);

}  // namespace sheet
