/*
 * Prints chosen characters' sheets as one PDF, to a file or standard output. The names asked for
 * become name keys, the database is read once, and matching records are gathered by the same keys,
 * which also puts the sheets in order. Layout begins only when every name has been found, and
 * output only when the PDF is complete in memory. Messages go to the error stream, keeping
 * standard output for the PDF itself.
 */
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>

#include "characters/character_keys.h"
#include "cli/character_names.h"
#include "cli/character_reading.h"
#include "cli/file_access.h"
#include "cli/roster_commands.h"
#include "os/io_codes.h"
#include "os/posix_file_system.h"
#include "os/replace_file.h"

namespace cli {

int RunPrint(const PrintOptions& options, const Output& output) {
  CharacterFilter filter = options.filter;
  std::string error;
  if (!filter.Prepare(error)) {
    std::fprintf(output.err, "sagekeep print: %s\n", error.c_str());
    return kStatusUsage;
  }
  std::map<std::string, std::string> wanted;  // name key → the name as given
  for (const std::string& name : options.names) {
    const std::optional<std::string> key = NameKeyOfArgument(name, error);
    if (!key) {
      std::fprintf(output.err, "sagekeep print: %s\n", error.c_str());
      return kStatusUsage;
    }
    // Two spellings with the same key count once, and the first is the one shown in messages.
    wanted.emplace(*key, name);
  }
  // Name key → character: the sheets come in name order.
  std::map<std::string, characters::CharacterRecord> chosen;
  const int status =
      ForEachCharacter(options.database, output, [&](const characters::CharacterRecord& record) {
        std::string key = characters::NameKey(record);
        // With no names given, the filter alone decides. Otherwise a character must be named and
        // also pass the filter.
        if ((wanted.empty() || wanted.contains(key)) && filter.Matches(record)) {
          chosen.emplace(std::move(key), record);
        }
      });
  if (status == kStatusUsage) return status;
  bool missing = false;
  for (const auto& [key, name] : wanted) {
    // A name whose character exists but was turned away by the filter counts as missing too. The
    // loop goes on, so all missing names are reported in one run.
    if (chosen.contains(key)) continue;
    std::fprintf(output.err, "sagekeep print: \"%s\": no such character to print\n", name.c_str());
    missing = true;
  }
  if (missing || chosen.empty()) {
    if (chosen.empty() && !missing) std::fputs("sagekeep print: no character chosen\n", output.err);
    return kStatusProblem;
  }

  PdfSheets pdf(options.paper);
  // Taken once, so all sheets of a run are laid out with the same time.
  const auto now = std::chrono::system_clock::now();
  for (const auto& [key, record] : chosen) pdf.AddSheet(printout::LayOutSheet(record, now));
  const std::optional<std::string> document = pdf.Finish(error);
  if (!document) {
    std::fprintf(output.err, "sagekeep print: the PDF could not be made: %s\n", error.c_str());
    return kStatusProblem;
  }
  const bool to_stream = options.output_file == kStandardStream;
  // Stays empty on success; both ways of writing report through it.
  std::string failure;
  if (to_stream) {
    if (std::fwrite(document->data(), 1, document->size(), output.out) != document->size() ||
        std::fflush(output.out) != 0) {
      failure = std::strerror(errno);
    }
  } else {
    os::PosixFileSystem files;
    const std::int16_t code = os::ReplaceFile(
        files, options.output_file,
        std::span(reinterpret_cast<const std::uint8_t*>(document->data()), document->size()));
    if (code != 0) failure = os::IoCodeText(code);
  }
  const std::string shown = to_stream ? "standard output" : options.output_file;
  if (!failure.empty()) {
    std::fprintf(output.err, "%s: cannot be written: %s\n", shown.c_str(), failure.c_str());
    return kStatusProblem;
  }
  std::fprintf(output.err, "%zu character sheet%s printed to %s\n", chosen.size(),
               chosen.size() == 1 ? "" : "s", shown.c_str());
  // Not simply success: a status other than usage from the reading is handed on even though the
  // sheets were printed.
  return status;
}

}  // namespace cli
