/*
 * Reads a character data file and its index files through the file layer and gathers the findings
 * in one CheckReport. A look for a leftover sort copy comes first, then the walk of the data file,
 * which collects the keys its records should have in each index; those lists are then compared
 * with what the index files hold. When the walk yields no records, the indexes are still tested
 * for structure but not compared. Findings are appended as text lines, while the flags beside them
 * decide which advice the summary gives.
 */
#include "characters/database_check.h"

#include <algorithm>
#include <array>
#include <memory>

#include "characters/character_record.h"
#include "characters/character_store.h"
#include "characters/database.h"
#include "characters/sort_copy_restore.h"
#include "characters/stored_fields.h"
#include "db/entry_sort.h"
#include "db/index_checker.h"
#include "os/io_codes.h"

namespace characters {
namespace {

// Lines about missing or extra keys per index file, so that a wholly wrong
// index does not bury the other findings.
constexpr std::size_t kDifferencesShown = 20;

using ExpectedKeys = std::array<std::vector<db::IndexEntry>, kIndexCount>;

// Setting unreadable makes CheckSummary stop at the problem count, with no advice on a repair.
void NoteUnreadable(const std::string& name, std::int16_t code, CheckReport& report) {
  report.problems.push_back(name + ": cannot be read: " + os::IoCodeText(code));
  report.unreadable = true;
}

// Reads the data file, noting its problems and the keys its live records
// should have in each index. False when there are no records to compare the
// indexes with.
bool CheckData(os::FileSystem& files, const std::string& name, CheckReport& report,
               ExpectedKeys& expected) {
  os::OpenResult opened = files.OpenForReading(name);
  if (!opened.file) {
    NoteUnreadable(name, opened.code, report);
    return false;
  }
  const db::DataFileCheck check = db::CheckDataFile(
      *opened.file, kCharacterRecordSize,
      [&](std::int32_t rec_no, std::span<const std::uint8_t> bytes) {
        // A blank slot counts as a problem but adds no expected keys and leaves
        // index_problems_only alone, since a rebuild frees it.
        if (IsEmptySlot(bytes)) {
          ++report.blank_records;
          report.problems.push_back(name + ": record " + std::to_string(rec_no) +
                                    " is empty (a write cut short); a rebuild frees it");
          return;
        }
        ++report.characters;
        CharacterKeys keys = StoredKeys(bytes.first<kCharacterRecordSize>());
        for (int k = 0; k < kIndexCount; ++k) expected[k].emplace_back(std::move(keys[k]), rec_no);
      });
  opened.file->Close();
  // Every name once, with its first record: the others are problems.
  for (const db::RepeatedKey& repeated : db::KeepFirstOfEachKey(expected[0])) {
    report.problems.push_back(name + ": record " + std::to_string(repeated.rec_no) + ": name " +
                              db::QuotedKey(repeated.key) + " is also the name of record " +
                              std::to_string(repeated.first_rec_no) +
                              " (only one of them can be found by name)");
    report.index_problems_only = false;
  }
  report.unchained_free = check.unchained_free;
  const std::size_t mendable = static_cast<std::size_t>(check.unchained_free);
  for (const std::string& problem : check.problems)
    report.problems.push_back(name + ": " + problem);
  // Lines for records the free chain lost are mended by a rebuild, so only lines beyond that count
  // clear the flag. With 2 lost records, 2 lines leave it true and a third clears it. Blank slots
  // went straight into the report and are not counted here.
  if (check.problems.size() > mendable) report.index_problems_only = false;
  // The flag index_problems_only stays as it is, because a rebuild cuts these bytes off.
  if (check.trailing_bytes > 0) {
    report.problems.push_back(name + ": ends with " + std::to_string(check.trailing_bytes) +
                              " bytes of a record " + std::to_string(check.slot_count) +
                              " whose write was cut short (not a character)");
    report.cut_short_bytes = check.trailing_bytes;
  }
  // Without a readable header no record was walked: there is nothing to
  // compare the indexes with.
  return check.slot_count > 0;
}

bool ReadWholeFile(os::FileSystem& files, const std::string& name, std::vector<std::uint8_t>& bytes,
                   CheckReport& report) {
  os::OpenResult opened = files.OpenForReading(name);
  if (!opened.file) {
    NoteUnreadable(name, opened.code, report);
    return false;
  }
  const std::int64_t size = opened.file->Size();
  // A negative size gives an empty buffer here and is turned down by the test after the read.
  bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  const os::IoResult read = opened.file->Read(0, bytes);
  opened.file->Close();
  // A short read can come with code 0, say 900 bytes of 1024; it is then reported as
  // kDiskReadError, having no code of its own. A file of size 0 passes if its read gives code 0,
  // and is left for the index check to judge.
  if (size < 0 || read.code != 0 || read.bytes != bytes.size()) {
    NoteUnreadable(name, read.code != 0 ? read.code : os::kDiskReadError, report);
    return false;
  }
  return true;
}

// A null expected means there is nothing to compare with. Otherwise the list is given up with
// std::move, so the caller must not use it again.
void CheckIndex(os::FileSystem& files, const std::string& name, const IndexDefinition& definition,
                std::vector<db::IndexEntry>* expected, CheckReport& report) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(files, name, bytes, report)) return;
  db::IndexCheck check =
      db::CheckIndexFile(bytes, definition.key_length, definition.allow_duplicates);
  const std::size_t before = report.problems.size();
  // The entries of a structurally damaged index are not compared; its one error line stands for
  // it.
  if (!check.error.empty()) {
    report.problems.push_back(name + ": " + check.error);
  } else if (expected) {
    for (const std::string& difference :
         db::EntryDifferences(std::move(*expected), std::move(check.entries), kDifferencesShown)) {
      report.problems.push_back(name + ": " + difference);
    }
  }
  // Comparing the counts covers both kinds of finding above. Only the first index with a finding
  // is named, later ones keep that name.
  if (report.problems.size() > before && report.disagreeing_index.empty()) {
    report.disagreeing_index = name;
  }
}

void CheckSortCopy(os::FileSystem& files, const std::string& data_file_name, CheckReport& report) {
  const std::string copy = SortCopyNameFor(data_file_name);
  const os::StatResult found = files.Stat(copy);
  if (found.code != 0) return;
  // New index files cannot bring back characters that are only in the copy, so the flag is cleared
  // too.
  report.sort_copy_left = true;
  report.index_problems_only = false;
  report.problems.push_back(copy + ": " + std::to_string(found.info.size) +
                            " bytes left by a sort that was cut short; it may hold characters " +
                            "the data file lacks (open the database in the program to restore it)");
}

}  // namespace

CheckReport CheckDatabase(os::FileSystem& files, const std::string& data_file_name) {
  CheckReport report;
  ExpectedKeys expected;
  CheckSortCopy(files, data_file_name, report);
  const bool walked = CheckData(files, data_file_name, report, expected);
  const auto index_names = IndexFileNamesFor(data_file_name);
  for (int k = 0; k < kIndexCount; ++k) {
    CheckIndex(files, index_names[k], kIndexDefinitions[k], walked ? &expected[k] : nullptr,
               report);
  }
  return report;
}

CheckReport CheckDataFileOnly(os::FileSystem& files, const std::string& data_file_name) {
  CheckReport report;
  // The lists are not compared with any index here, but CheckData still needs the name list to
  // find repeated names.
  ExpectedKeys expected;
  CheckSortCopy(files, data_file_name, report);
  CheckData(files, data_file_name, report, expected);
  return report;
}

std::string CheckSummary(const std::string& data_file_name, const CheckReport& report) {
  if (report.Sound()) {
    return data_file_name + ": sound, " + std::to_string(report.characters) +
           (report.characters == 1 ? " character" : " characters") +
           ", the four index files agree with it";
  }
  std::string summary = data_file_name + ": " + std::to_string(report.problems.size()) +
                        (report.problems.size() == 1 ? " problem found" : " problems found");
  if (report.unreadable) return summary;
  // This test must come before the last line: a sort copy also clears index_problems_only, so the
  // text would otherwise ask for a repair of the data file.
  if (report.sort_copy_left) {
    return summary + "; restore it from " + SortCopyNameFor(data_file_name) +
           " by opening it in the program";
  }
  if (report.index_problems_only) {
    return summary + "; \"sagekeep rebuild " + data_file_name + "\" makes new index files";
  }
  return summary + "; the data file itself needs repair (keep a copy of it)";
}

}  // namespace characters
