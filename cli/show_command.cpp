#include <chrono>
#include <optional>

#include "characters/character_keys.h"
#include "cli/character_names.h"
#include "cli/character_reading.h"
#include "cli/character_writer.h"
#include "cli/pc_text.h"
#include "cli/roster_commands.h"
#include "printout/sheet_printout.h"

namespace cli {
namespace {

// The printout's lines in UTF-8, each ended by a line feed; the form feed
// that ends each page stays a form feed (not the glyph of byte 12).
void WritePage(std::FILE* out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::fputs(line == "\f" ? "\f\n" : (PcToUtf8(line) + "\n").c_str(), out);
  }
}

}  // namespace

int RunShow(const ShowOptions& options, const Output& output) {
  std::string error;
  const std::optional<std::string> key = NameKeyOfArgument(options.name, error);
  if (!key) {
    std::fprintf(output.err, "sagekeep show: %s\n", error.c_str());
    return kStatusUsage;
  }
  std::optional<characters::CharacterRecord> found;
  const int status =
      ForEachCharacter(options.database, output, [&](const characters::CharacterRecord& record) {
        if (!found && characters::NameKey(record) == *key) found = record;
      });
  if (status == kStatusUsage) return status;
  if (!found) {
    std::fprintf(output.err, "sagekeep show: no character named \"%s\"\n", options.name.c_str());
    return kStatusProblem;
  }
  if (options.json) {
    std::string object;
    AppendJsonObject(*found, object);
    std::fputs((object + "\n").c_str(), output.out);
  } else {
    const printout::SheetPrintout sheet =
        printout::LayOutSheet(*found, std::chrono::system_clock::now());
    WritePage(output.out, sheet.page1);
    WritePage(output.out, sheet.page2);
  }
  std::fflush(output.out);
  return status;
}

}  // namespace cli
