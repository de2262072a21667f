// The subcommands, each run without a terminal: plain text on the given
// streams and an exit status. An engine failure inside one takes the fatal
// path of CommandEngine (the error log on standard error, status 1).
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace cli {

inline constexpr int kStatusSuccess = 0;
// A problem found (check), a file refused (import), the database in use.
inline constexpr int kStatusProblem = 1;
// A usage error, or a file that cannot be read.
inline constexpr int kStatusUsage = 2;

struct Output {
  std::FILE* out = stdout;
  std::FILE* err = stderr;
};

enum class Format { kJson, kCsv };

// Reads the database read-only; one line per problem, then a summary line.
// 0 sound, 1 a problem found, 2 a file cannot be read.
int RunCheck(const std::string& database, const Output& output);

// Makes the four index files anew (characters/rebuild_indexes.h), then
// checks the database as RunCheck does: the data file alone when it is
// sound (the new indexes hold its keys by construction), the whole
// database with its report otherwise. 0 when it then checks sound.
int RunRebuild(const std::string& database, const Output& output);

struct ExportOptions {
  std::string database;
  Format format = Format::kJson;
  std::string output_file;  // empty: standard output
};

// Every live character in name order. The data file is only read; an
// output file is replaced whole or not at all.
int RunExport(const ExportOptions& options, const Output& output);

struct ImportOptions {
  std::string database;
  std::string input_file;
  std::optional<Format> format = std::nullopt;  // none: from the file name (".csv"), else JSON
  bool skip_existing = false;
};

// Adds the characters of a file in the export's format, all of them or none.
int RunImport(const ImportOptions& options, const Output& output);

}  // namespace cli
