/*
 * Passes over the data file once with the database checker, decoding each record it hands over and
 * giving it to the visitor. Findings are printed after that pass, so the visitor has already seen
 * the characters when damage is reported.
 */
#include "cli/character_reading.h"

#include <memory>

#include "characters/sort_copy_restore.h"
#include "cli/database_files.h"
#include "cli/file_access.h"
#include "db/index_checker.h"
#include "os/file_exists.h"
#include "os/posix_file_system.h"

namespace cli {

int ForEachCharacter(const std::string& database, const Output& output,
                     const std::function<void(const characters::CharacterRecord&)>& visit) {
  const std::string name = DataFileName(database);
  std::string error;
  os::PosixFileSystem files;
  const std::unique_ptr<os::File> file = OpenToRead(files, name, error);
  if (!file) {
    std::fprintf(output.err, "%s: cannot be read: %s\n", name.c_str(), error.c_str());
    return kStatusUsage;
  }
  const db::DataFileCheck check = db::CheckDataFile(
      *file, characters::kCharacterRecordSize,
      [&visit](std::int32_t, std::span<const std::uint8_t> bytes) {
        visit(characters::DecodeRecord(bytes.first<characters::kCharacterRecordSize>()));
      });
  const std::string copy = characters::SortCopyNameFor(name);
  // A leftover sort copy only brings a warning; the status does not change.
  if (os::FileExists(files, copy)) {
    std::fprintf(output.err,
                 "%s: left by a sort that was cut short, it may hold characters %s lacks\n",
                 copy.c_str(), name.c_str());
  }
  for (const std::string& problem : check.problems) {
    std::fprintf(output.err, "%s: %s\n", name.c_str(), problem.c_str());
  }
  // Tested before the problems: a file without a single slot gives kStatusUsage, whatever else was
  // found.
  if (check.slot_count == 0) return kStatusUsage;
  return check.problems.empty() ? kStatusSuccess : kStatusProblem;
}

}  // namespace cli
