#include <algorithm>
#include <charconv>
#include <memory>

#include "characters/character_keys.h"
#include "cli/character_json.h"
#include "cli/commands.h"
#include "cli/csv.h"
#include "cli/database_files.h"
#include "cli/export_format.h"
#include "cli/output_file.h"
#include "cli/read_only_file.h"
#include "db/index_checker.h"

namespace cli {
namespace {

using NamedRecord = std::pair<std::string, std::int32_t>;  // name key, record number

void WriteCharacters(std::FILE* stream, Format format, os::File& file,
                     const std::vector<NamedRecord>& order) {
  if (format == Format::kCsv) {
    std::fputs(CsvRecord(CsvHeader()).c_str(), stream);
  } else {
    std::fputs("[", stream);
  }
  characters::RecordBytes bytes{};
  bool first = true;
  for (const auto& [key, rec_no] : order) {
    file.Read(static_cast<std::int64_t>(rec_no) * characters::kCharacterRecordSize, bytes);
    const Json object = CharacterToJson(characters::DecodeRecord(bytes));
    if (format == Format::kCsv) {
      std::fputs(CsvRecord(CsvCells(object)).c_str(), stream);
    } else {
      std::fputs(first ? "\n" : ",\n", stream);
      std::fputs(object.dump().c_str(), stream);
    }
    first = false;
  }
  if (format == Format::kJson) std::fputs(first ? "]\n" : "\n]\n", stream);
}

}  // namespace

int RunExport(const ExportOptions& options, const Output& output) {
  const std::string name = DataFileName(options.database);
  std::string error;
  const std::unique_ptr<os::File> file = OpenReadOnly(name, error);
  if (!file) {
    std::fprintf(output.err, "%s: cannot be read: %s\n", name.c_str(), error.c_str());
    return kStatusUsage;
  }
  CharacterFilter filter = options.filter;
  if (!filter.Prepare(error)) {
    std::fprintf(output.err, "sagekeep export: %s\n", error.c_str());
    return kStatusUsage;
  }
  std::vector<NamedRecord> order;
  const db::DataFileCheck check = db::CheckDataFile(
      *file, characters::kCharacterRecordSize,
      [&order, &filter](std::int32_t rec_no, std::span<const std::uint8_t> bytes) {
        const auto name_text =
            characters::DecodeRecord(bytes.first<characters::kCharacterRecordSize>());
        if (!filter.Matches(name_text)) return;
        order.emplace_back(characters::NameKey(name_text), rec_no);
      });
  // A damaged data file is exported as far as it can be read: that is how
  // its characters are rescued.
  for (const std::string& problem : check.problems) {
    std::fprintf(output.err, "%s: %s\n", name.c_str(), problem.c_str());
  }
  if (check.slot_count == 0) return kStatusUsage;
  std::sort(order.begin(), order.end());

  OutputFile target;
  std::FILE* stream = output.out;
  if (!options.output_file.empty()) {
    if (!target.Open(options.output_file, error)) {
      std::fprintf(output.err, "%s: cannot be written: %s\n", options.output_file.c_str(),
                   error.c_str());
      return kStatusUsage;
    }
    stream = target.stream();
  }
  WriteCharacters(stream, options.format, *file, order);
  if (!options.output_file.empty() && !target.Commit(error)) {
    std::fprintf(output.err, "%s: cannot be written: %s\n", options.output_file.c_str(),
                 error.c_str());
    return kStatusProblem;
  }
  if (!options.output_file.empty()) {
    std::fprintf(output.err, "%zu characters exported to %s\n", order.size(),
                 options.output_file.c_str());
  }
  std::fflush(stream);
  return check.problems.empty() ? kStatusSuccess : kStatusProblem;
}

}  // namespace cli
