/*
 * Checks the data file first, collecting from its live records the keys each index should hold,
 * then reads the index files and compares their entries with those keys. The findings gather in
 * one CheckReport, as lines of text and as flags from which CheckSummary picks its advice.
 * CheckData has to run before CheckIndex, since it fills the expected keys and says whether they
 * can be used; if not, the indexes are still checked, but each on its own.
 */
#include "cli/database_check.h"

#include <array>
#include <memory>

#include "characters/character_record.h"
#include "characters/character_store.h"
#include "characters/database.h"
#include "characters/stored_fields.h"
#include "cli/read_only_file.h"
#include "db/entry_sort.h"
#include "db/index_checker.h"

namespace cli {
namespace {

// Lines about missing or extra keys per index file, so that a wholly wrong
// index does not bury the other findings.
constexpr std::size_t kDifferencesShown = 20;

using ExpectedKeys = std::array<std::vector<db::IndexEntry>, characters::kIndexCount>;

// Reads the data file, noting its problems and the keys its live records
// should have in each index. False when the data file cannot be opened.
bool CheckData(const std::string& name, CheckReport& report, ExpectedKeys& expected) {
  std::string error;
  const std::unique_ptr<os::File> file = OpenReadOnly(name, error);
  if (!file) {
    report.problems.push_back(name + ": cannot be read: " + error);
    report.unreadable = true;
    return false;
  }
  const db::DataFileCheck check = db::CheckDataFile(
      *file, characters::kCharacterRecordSize,
      [&](std::int32_t rec_no, std::span<const std::uint8_t> bytes) {
        ++report.characters;
        characters::CharacterKeys keys =
            characters::StoredKeys(bytes.first<characters::kCharacterRecordSize>());
        for (int k = 0; k < characters::kIndexCount; ++k) {
          // The record number goes with the key, so an index entry that has the right key but
          // points to another record also shows up as a difference.
          expected[k].emplace_back(std::move(keys[k]), rec_no);
        }
      });
  // Every name once, with its first record: the others are problems.
  for (const db::RepeatedKey& repeated : db::KeepFirstOfEachKey(expected[0])) {
    report.problems.push_back(name + ": record " + std::to_string(repeated.rec_no) + ": name " +
                              db::QuotedKey(repeated.key) + " is also the name of record " +
                              std::to_string(repeated.first_rec_no) +
                              " (only one of them can be found by name)");
    // New index files would not cure a repeated name, so this keeps CheckSummary from advising a
    // rebuild.
    report.index_problems_only = false;
  }
  for (const std::string& problem : check.problems) {
    report.problems.push_back(name + ": " + problem);
    report.index_problems_only = false;
  }
  // Without a readable header no record was walked: there is nothing to
  // compare the indexes with.
  return check.slot_count > 0;
}

// A null `expected` limits the check to the index file itself. Otherwise the list is moved from,
// so it serves for one call only.
void CheckIndex(const std::string& name, const characters::IndexDefinition& definition,
                std::vector<db::IndexEntry>* expected, CheckReport& report) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(name, bytes, error)) {
    report.problems.push_back(name + ": cannot be read: " + error);
    report.unreadable = true;
    return;
  }
  db::IndexCheck check =
      db::CheckIndexFile(bytes, definition.key_length, definition.allow_duplicates);
  // Stops here because the entries of an index with an error are no basis for a comparison, which
  // would only add misleading differences.
  if (!check.error.empty()) {
    report.problems.push_back(name + ": " + check.error);
    return;
  }
  if (!expected) return;
  for (const std::string& difference :
       db::EntryDifferences(std::move(*expected), std::move(check.entries), kDifferencesShown)) {
    report.problems.push_back(name + ": " + difference);
  }
}

}  // namespace

CheckReport CheckDatabase(const std::string& data_file_name) {
  CheckReport report;
  ExpectedKeys expected;
  const bool walked = CheckData(data_file_name, report, expected);
  const auto index_names = characters::IndexFileNamesFor(data_file_name);
  for (int k = 0; k < characters::kIndexCount; ++k) {
    // The file names, the definitions and the expected keys share the index number k, so their
    // orders must stay the same.
    CheckIndex(index_names[k], characters::kIndexDefinitions[k], walked ? &expected[k] : nullptr,
               report);
  }
  return report;
}

CheckReport CheckDataFileOnly(const std::string& data_file_name) {
  CheckReport report;
  ExpectedKeys expected;
  // The result only says whether the indexes can be compared, which is not done here; the problems
  // are already in the report.
  CheckData(data_file_name, report, expected);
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
  // Comes before both pieces of advice, since with a file unread it is not known which of them
  // would apply.
  if (report.unreadable) return summary;
  if (report.index_problems_only) {
    return summary + "; \"sagekeep rebuild " + data_file_name + "\" makes new index files";
  }
  return summary + "; the data file itself needs repair (keep a copy of it)";
}

}  // namespace cli
