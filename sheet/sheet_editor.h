// Editing a character through its sheet pages: the page driver that adding
// and editing share, and the browse's edit command.
#pragma once

#include <cstdint>
#include <string>

#include "sheet/sheet_context.h"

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
void EditSheetPages(SheetContext& context);

// The browse's edit command for the character whose name key is
// `name_key`; `record_number` receives its record number. The record is
// read into CurrentRecord and edited through EditSheetPages; an abandoned
// sequence writes nothing. Otherwise the record is written back and each
// key whose upper-cased value changed is replaced (name, race, class,
// status), then the data file and the four indexes are flushed.
//
// A new name that another character already holds is refused: a window
// says so, the character keeps its old name (and name key), and every
// other change is written.
//
// A name key no longer in the index edits nothing; the files are flushed
// all the same.
void EditCurrentCharacter(SheetContext& context, const std::string& name_key,
                          std::int32_t& record_number);

}  // namespace sheet
