#include <map>
#include <memory>

#include "characters/character_keys.h"
#include "characters/character_store.h"
#include "characters/database_check.h"
#include "cli/character_json.h"
#include "cli/command_engine.h"
#include "cli/commands.h"
#include "cli/csv.h"
#include "cli/database_files.h"
#include "cli/export_format.h"
#include "cli/pc_text.h"
#include "cli/read_only_file.h"
#include "os/posix_file_system.h"

namespace cli {
namespace {

// Problems listed before the rest are only counted.
constexpr std::size_t kProblemsShown = 20;
// Deeper JSON than a character's (array, object, list) is refused while it
// is read, before it can cost memory or stack.
constexpr int kDeepestNesting = 3;

struct Candidate {
  std::string where;  // "object 3" or "line 7"
  characters::CharacterRecord record;
};

struct Reading {
  std::vector<Candidate> candidates;
  std::vector<std::string> problems;

  void Note(const std::string& where, const std::vector<std::string>& found) {
    for (const std::string& problem : found) problems.push_back(where + ": " + problem);
  }
};

void ReadJson(const std::string& text, Reading& reading) {
  struct TooDeep {};
  Json array;
  try {
    array = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kDeepestNesting) throw TooDeep{};
      return true;
    });
  } catch (const TooDeep&) {
    reading.problems.push_back("the JSON is nested deeper than a list of characters");
    return;
  } catch (const Json::parse_error& error) {
    reading.problems.push_back("not valid JSON: " + std::string(error.what()));
    return;
  }
  if (!array.is_array()) {
    reading.problems.push_back("the JSON is not an array of characters");
    return;
  }
  for (std::size_t i = 0; i < array.size(); ++i) {
    std::string where = "object " + std::to_string(i + 1);
    Candidate candidate{where, {}};
    std::vector<std::string> found;
    if (CharacterFromJson(array[i], candidate.record, found)) {
      reading.candidates.push_back(std::move(candidate));
    } else {
      reading.Note(where, found);
    }
  }
}

void ReadCsv(const std::string& text, Reading& reading) {
  std::vector<CsvRow> rows;
  std::string error;
  if (!ParseCsv(text, rows, error)) {
    reading.problems.push_back(error);
    return;
  }
  if (rows.empty()) {
    reading.problems.push_back("line 1: the header row is missing");
    return;
  }
  const std::vector<std::string>& header = rows[0].fields;
  {
    std::vector<std::string> found = UnknownColumns(header);
    std::map<std::string, int> seen;
    for (const std::string& column : header) {
      if (++seen[column] == 2) found.push_back("column \"" + column + "\" appears twice");
    }
    if (!found.empty()) return reading.Note("line 1 (the header)", found);
  }
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    const std::string where = "line " + std::to_string(row.line);
    if (row.fields.size() != header.size()) {
      reading.problems.push_back(where + ": " + std::to_string(row.fields.size()) +
                                 " values where the header has " + std::to_string(header.size()));
      continue;
    }
    std::vector<std::string> found;
    const Json object = CsvCellsToJson(header, row.fields, found);
    Candidate candidate{where, {}};
    if (found.empty() && CharacterFromJson(object, candidate.record, found)) {
      reading.candidates.push_back(std::move(candidate));
    } else {
      reading.Note(where, found);
    }
  }
}

Format FormatOf(const ImportOptions& options) {
  if (options.format) return *options.format;
  const std::string& name = options.input_file;
  return characters::KeyForm(name.substr(name.size() > 4 ? name.size() - 4 : 0), 4) == ".CSV"
             ? Format::kCsv
             : Format::kJson;
}

std::string Shown(const characters::CharacterRecord& record) {
  return "\"" + PcToUtf8(record.Name.Value()) + "\"";
}

// Names twice in the file, and (with `store`) names already in the
// database: problems, or with `skip` candidates dropped with a note.
void SortOutNames(Reading& reading, characters::CharacterStore* store, bool skip,
                  const Output& output) {
  std::map<std::string, std::string> first_where;
  std::vector<Candidate> kept;
  for (Candidate& candidate : reading.candidates) {
    const std::string key = characters::NameKey(candidate.record);
    std::string clash;
    if (const auto [first, is_new] = first_where.emplace(key, candidate.where); !is_new) {
      clash = "the name " + Shown(candidate.record) + " is also the name in " + first->second;
    } else if (store && store->FindName(key)) {
      clash = "the name " + Shown(candidate.record) + " is in the database already";
    }
    if (clash.empty()) {
      kept.push_back(std::move(candidate));
    } else if (skip) {
      std::fprintf(output.out, "skipped %s: %s\n", candidate.where.c_str(), clash.c_str());
    } else {
      reading.problems.push_back(candidate.where + ": " + clash);
    }
  }
  reading.candidates = std::move(kept);
}

// Prints the problems; true when there were any.
bool Refused(const Reading& reading, const ImportOptions& options, const Output& output) {
  if (reading.problems.empty()) return false;
  for (std::size_t i = 0; i < reading.problems.size() && i < kProblemsShown; ++i) {
    std::fprintf(output.err, "%s: %s\n", options.input_file.c_str(), reading.problems[i].c_str());
  }
  if (reading.problems.size() > kProblemsShown) {
    std::fprintf(output.err, "%s: %zu more problems\n", options.input_file.c_str(),
                 reading.problems.size() - kProblemsShown);
  }
  std::fprintf(output.err, "nothing was imported\n");
  return true;
}

}  // namespace

int RunImport(const ImportOptions& options, const Output& output) {
  const std::string name = DataFileName(options.database);
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(options.input_file, bytes, error)) {
    std::fprintf(output.err, "%s: cannot be read: %s\n", options.input_file.c_str(), error.c_str());
    return kStatusUsage;
  }
  const std::string text(bytes.begin(), bytes.end());
  bytes = {};
  Reading reading;
  if (FormatOf(options) == Format::kCsv) {
    ReadCsv(text, reading);
  } else {
    ReadJson(text, reading);
  }
  SortOutNames(reading, nullptr, options.skip_existing, output);
  if (Refused(reading, options, output)) return kStatusProblem;

  const bool exists = DataFileExists(name);
  if (exists) {
    os::PosixFileSystem files;
    const characters::CheckReport report = characters::CheckDatabase(files, name);
    if (!report.Sound()) {
      std::fprintf(output.err, "%s: the database has problems; see \"sagekeep check %s\"\n",
                   name.c_str(), name.c_str());
      std::fprintf(output.err, "nothing was imported\n");
      return report.unreadable ? kStatusUsage : kStatusProblem;
    }
  }
  CommandEngine command;
  db::Engine& engine = command.engine();
  characters::Database database;
  std::string message;
  const WriteAccess access = OpenForWriting(engine, database, name, true, true, message);
  if (access != WriteAccess::kOpen) {
    std::fprintf(output.err, "%s\nnothing was imported\n", message.c_str());
    return kStatusProblem;
  }
  characters::CharacterStore store(engine, database);
  if (exists) SortOutNames(reading, &store, options.skip_existing, output);
  if (Refused(reading, options, output)) {
    characters::CloseDatabase(engine, database);
    return kStatusProblem;
  }
  for (const Candidate& candidate : reading.candidates) store.Add(candidate.record);
  store.Flush();
  characters::CloseDatabase(engine, database);
  std::fprintf(output.out, "%zu characters imported into %s\n", reading.candidates.size(),
               name.c_str());
  return kStatusSuccess;
}

}  // namespace cli
