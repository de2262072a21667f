/*
 * Works out from the data file's bytes which keys each index ought to hold and compares them with
 * the entries read from the index files' bytes. No engine and no open database take part, so files
 * must be flushed or closed before their bytes are passed in. The first index that differs ends
 * the comparison.
 */
#include "tests/characters/index_agreement.h"

#include <algorithm>
#include <set>
#include <span>

#include "characters/character_record.h"
#include "characters/character_store.h"
#include "characters/database.h"
#include "db/index_checker.h"

namespace characters::testing {
namespace {

// Record 0 is the header, so record 2 starts two record sizes into the file. The bounds are not
// checked here; the caller keeps rec_no below the number of whole slots.
std::span<const std::uint8_t, kCharacterRecordSize> RecordAt(const FileBytes& data,
                                                             std::int32_t rec_no) {
  return std::span<const std::uint8_t, kCharacterRecordSize>(
      data.data() + static_cast<std::size_t>(rec_no) * kCharacterRecordSize, kCharacterRecordSize);
}

}  // namespace

std::vector<std::int32_t> LiveRecordNumbers(const FileBytes& data) {
  std::vector<std::int32_t> live;
  // The division drops a partial record at the end, and an empty file gives no slots, so the loop
  // does not run.
  const auto slots = static_cast<std::int32_t>(data.size() / kCharacterRecordSize);
  for (std::int32_t rec_no = 1; rec_no < slots; ++rec_no) {
    if (IsLiveRecord(RecordAt(data, rec_no))) live.push_back(rec_no);
  }
  return live;
}

std::string IndexDisagreement(const FileBytes& data, const std::array<FileBytes, 4>& indexes) {
  std::array<std::vector<db::IndexEntry>, kIndexCount> expected;
  std::set<std::string> names;
  for (std::int32_t rec_no : LiveRecordNumbers(data)) {
    const CharacterKeys keys = KeysOf(DecodeRecord(RecordAt(data, rec_no)));
    for (int k = 0; k < kIndexCount; ++k) {
      // Records come in ascending order, so of several with one name key the lowest number is
      // expected in the name index; the other indexes take them all.
      if (k == 0 && !names.insert(keys[0]).second) continue;
      expected[k].emplace_back(keys[k], rec_no);
    }
  }
  for (int k = 0; k < kIndexCount; ++k) {
    const IndexDefinition& definition = kIndexDefinitions[k];
    db::IndexCheck check =
        db::CheckIndexFile(indexes[k], definition.key_length, definition.allow_duplicates);
    const std::string which(definition.extension);
    if (!check.error.empty()) return which + ": " + check.error;
    // Both sides are sorted, so the order in which an index keeps equal keys does not count as a
    // difference.
    std::sort(check.entries.begin(), check.entries.end());
    std::sort(expected[k].begin(), expected[k].end());
    if (check.entries != expected[k]) {
      return which + ": " + std::to_string(check.entries.size()) + " keys, the live records have " +
             std::to_string(expected[k].size()) + " (or other ones)";
    }
  }
  return {};
}

}  // namespace characters::testing
