/*
 * Finds and steps through characters in two ways, chosen by SearchType: a level search scans the
 * data file by record number, the other types walk an index and load the records its entries name.
 * Both leave their result in the shared record buffer and in BrowseState. FindFirst sets the point
 * that later Step calls go on from: an index position for key types, CurrentRecNo for levels. Both
 * functions empty KeyInMemory first and fill it after a success, so an empty key tells callers
 * that there is no current character.
 */
#include "browse/browse_search.h"

#include <charconv>
#include <optional>

#include "characters/character_keys.h"
#include "characters/character_store.h"
#include "characters/stored_fields.h"
#include "db/data_file.h"
#include "db/index_file.h"
#include "sheet/live_record.h"

namespace browse {
namespace {

// The index a key search type walks (Database::Index order).
int IndexOf(char type) {
  switch (type) {
    case 'R':
      return 1;
    case 'C':
      return 2;
    case 'S':
      return 3;
    default:
      return 0;
  }
}

// The letters must stay paired with those in IndexOf, since StepKey walks that index but tests
// this field.
std::string FieldOf(const characters::CharacterRecord& record, char type) {
  switch (type) {
    case 'R':
      return record.Race.Value();
    case 'C':
      return record.Class.Value();
    case 'S':
      return record.PCStatus.Value();
    default:
      return record.Name.Value();
  }
}

bool LevelMatches(int level, char mode, std::int64_t n) {
  switch (mode) {
    case 'G':
      return level >= n;
    case 'L':
      return level <= n;
    default:
      return level == n;
  }
}

void MakeCurrent(sheet::CharacterContext& context, BrowseState& state) {
  state.KeyInMemory = characters::NameKey(context.character.CurrentRecord);
}

// Reads records `from`, `from` + step … up to and including `to` until a
// live one has a matching level, in large sequential reads with only the
// level looked at (characters/stored_fields.h); CurrentRecNo follows the
// scan, and the record buffer ends with the record it stopped at.
bool ScanLevels(sheet::CharacterContext& context, BrowseState& state, std::int32_t from,
                std::int32_t to, int step) {
  characters::CharacterRecord& record = context.character.CurrentRecord;
  const std::int64_t n = LevelNumber(state.SearchText);
  bool found = false;
  const bool rising = step > 0;
  // The bounds go in as lower then upper whatever the direction: a scan from 5 down to 1 is passed
  // as 1, 5 and kFalling.
  characters::ScanStoredRecords(
      context.engine, context.database.CharacterFile, rising ? from : to, rising ? to : from,
      rising ? db::ScanOrder::kRising : db::ScanOrder::kFalling,
      [&](std::int32_t rec_no, characters::StoredRecord stored) {
        state.CurrentRecNo = rec_no;
        found = characters::IsLiveRecord(stored) &&
                LevelMatches(characters::StoredLevel(stored), state.LevelMode, n);
        // Full decoding is put off until the scan stops, at a match or at the final record, so
        // passed-over records cost no more than the level test.
        if (found || rec_no == to) record = characters::DecodeRecord(stored);
        return !found;
      });
  return found;
}

bool StepLevel(sheet::CharacterContext& context, BrowseState& state, Direction direction) {
  const std::int32_t last = db::TotalRecs(context.database.CharacterFile) - 1;
  const std::int32_t current = state.CurrentRecNo;
  if (direction == Direction::kNext) {
    if (current + 1 <= last && ScanLevels(context, state, current + 1, last, 1)) return true;
    // Parks one past the end. With 10 records in the file, last is 9 and this stores 10, so a
    // following kPrev scans from 9; another kNext fails at the bounds test without reading.
    state.CurrentRecNo = last + 1;
  } else {
    if (current - 1 >= 1 && ScanLevels(context, state, current - 1, 1, -1)) return true;
    state.CurrentRecNo = 0;
  }
  return false;
}

// Reads the record `rec_no` that an index entry names into the record
// buffer, making it the current one; false for an entry whose record is no
// live character (a stale key), which a search and a step pass over as if
// it were not there.
bool ReadEntry(sheet::CharacterContext& context, BrowseState& state, std::int32_t rec_no) {
  std::optional<characters::CharacterRecord> record =
      sheet::ReadLiveRecord(context.engine, context.database, rec_no);
  if (!record) return false;
  context.character.CurrentRecord = *record;
  state.CurrentRecNo = rec_no;
  return true;
}

bool StepKey(sheet::CharacterContext& context, BrowseState& state, Direction direction) {
  // A reference, so it shows each record that ReadEntry stores. A failed step can therefore leave
  // the buffer and CurrentRecNo on a live record that does not match; the empty KeyInMemory marks
  // it as not current.
  const characters::CharacterRecord& record = context.character.CurrentRecord;
  db::IndexFile& index = context.database.Index(IndexOf(state.SearchType));
  std::string key;
  std::int32_t rec_no = 0;
  for (;;) {
    if (direction == Direction::kNext) {
      db::NextKey(context.engine, index, rec_no, key);
    } else {
      db::PrevKey(context.engine, index, rec_no, key);
    }
    if (!context.engine.OK) return false;
    if (!ReadEntry(context, state, rec_no)) continue;
    const bool stop = state.SearchType == 'N'
                          ? !record.Name.Value().empty()
                          : FieldMatches(record, state.SearchType, state.SearchText);
    if (stop) return true;
  }
}

}  // namespace

std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // For "  ab " first is 2 and the last non-blank is at 3, giving length 2.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool FieldMatches(const characters::CharacterRecord& record, char type, std::string_view text) {
  const std::string field = FieldOf(record, type);
  const std::string value = characters::KeyForm(WithoutBlanks(field), field.size());
  // A prefix test: "EL" matches "ELF", and an empty text matches any field.
  return value.starts_with(text);
}

std::int64_t LevelNumber(std::string_view text) {
  // from_chars accepts a minus sign but no plus, so the plus is dropped here.
  if (text.starts_with('+')) text.remove_prefix(1);
  std::int64_t n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // Trailing characters and overflow count as no number too: "12a" gives 0, not 12.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return n;
}

bool FindFirst(sheet::CharacterContext& context, BrowseState& state) {
  state.KeyInMemory.clear();
  bool found = false;
  if (state.SearchType == 'L') {
    const std::int32_t last = db::TotalRecs(context.database.CharacterFile) - 1;
    found = ScanLevels(context, state, 1, last, 1);
  } else {
    for (int k = 0; k < characters::kIndexCount; ++k) {
      db::ResetKeyPosition(context.database.Index(k));
    }
    db::IndexFile& index = context.database.Index(IndexOf(state.SearchType));
    // A copy, because the index calls take it as a variable, while SearchText must keep the typed
    // text for FieldMatches here and in later steps.
    std::string key = state.SearchText;
    std::int32_t rec_no = 0;
    db::SearchKey(context.engine, index, rec_no, key);
    while (context.engine.OK && !ReadEntry(context, state, rec_no)) {
      db::NextKey(context.engine, index, rec_no, key);
    }
    // The search may land on an entry that does not begin with the text, so the record itself
    // decides. No further entry is tried after a mismatch.
    found = context.engine.OK &&
            FieldMatches(context.character.CurrentRecord, state.SearchType, state.SearchText);
  }
  if (found) MakeCurrent(context, state);
  return found;
}

bool Step(sheet::CharacterContext& context, BrowseState& state, Direction direction) {
  state.KeyInMemory.clear();
  const bool found = state.SearchType == 'L' ? StepLevel(context, state, direction)
                                             : StepKey(context, state, direction);
  if (found) MakeCurrent(context, state);
  return found;
}

}  // namespace browse
