// Finding and stepping through characters for the browse, without the
// screen. Every record read goes into the record buffer (CurrentRecord),
// which holds the current character after a success.
//
// Name, race, class and status searches walk that index from its current
// position, so they follow the index's rules: after running off an end, and
// after any key was added to or deleted from the index, the next step starts
// again at the first (or last) entry. An index entry whose record is not a
// live character (a stale key: freed, or past the end of the data file) is
// passed over as if it were not there. A level search reads the data file
// record by record, skipping deleted records.
#pragma once

#include <cstdint>
#include <string_view>

#include "browse/browse_state.h"
#include "characters/character_record.h"
#include "sheet/character_context.h"

namespace browse {

enum class Direction { kNext, kPrev };

// `text` without the blanks at either end.
std::string_view WithoutBlanks(std::string_view text);

// True when the field of `record` that search type `type` compares,
// upper-cased and without blanks at either end, begins with `text`.
bool FieldMatches(const characters::CharacterRecord& record, char type, std::string_view text);

// SearchText read as a decimal integer (a sign allowed); 0 when it is not one.
std::int64_t LevelNumber(std::string_view text);

// The first search for state.SearchText (key types) or for a level by
// state.LevelMode (L). True when a matching character was found; it is then
// current (CurrentRecNo, KeyInMemory, the record buffer). False leaves
// KeyInMemory empty.
bool FindFirst(sheet::CharacterContext& context, BrowseState& state);

// The next or previous matching character. Key types step the index (a name
// browse stops at every character with a name, whatever the text); a level
// browse scans from the record after (before) CurrentRecNo. True when one was
// found, made current as by FindFirst. False at the end (beginning):
// KeyInMemory is empty and, for a level browse, CurrentRecNo is TotalRecs
// (0), so that stepping back starts at the last (first) record.
bool Step(sheet::CharacterContext& context, BrowseState& state, Direction direction);

}  // namespace browse
