// The subcommands, each run without a terminal: plain text on the given
// streams and an exit status. An engine failure inside one takes the fatal
// path of CommandEngine (the error log on standard error, status 1).
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "cli/character_filter.h"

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

// Reads the database read-only; one line per problem, then a summary line
// (left out with `quiet` when the database is sound). 0 sound, 1 a problem
// found, 2 a file cannot be read.
struct CheckOptions {
  std::string database;
  bool quiet = false;
};
int RunCheck(const CheckOptions& options, const Output& output);

// Makes the four index files anew (characters/rebuild_indexes.h), then
// checks the database as RunCheck does: the data file alone when it is
// sound (the new indexes hold its keys by construction), the whole
// database with its report otherwise. 0 when it then checks sound.
int RunRebuild(const std::string& database, const Output& output);

struct ExportOptions {
  std::string database;
  Format format = Format::kJson;
  std::string output_file;      // empty or "-": standard output
  CharacterFilter filter = {};  // the characters exported (all by default)
};

// Every live character in name order. The data file is only read; an
// output file is replaced whole or not at all (os::FileReplacement: its mode
// and a symbolic link kept, a target that is not a regular file refused).
// A write error on the output, standard output included, is exit status 1.
int RunExport(const ExportOptions& options, const Output& output);

struct ImportOptions {
  std::string database;
  std::string input_file;                       // "-": standard input
  std::optional<Format> format = std::nullopt;  // none: from the file name (".csv"), else JSON
  bool skip_existing = false;
  bool strict = false;  // values outside the sheet's rules refuse the file
};

// Adds the characters of a file in the export's format, all of them or none:
// the file is read twice, streaming, first to check every value and every
// name, then to store. A value the record cannot hold refuses the file; one
// outside the sheet's rules is taken with a warning on standard error
// (refused with `strict`). Any input is read once per pass: a pipe or
// standard input is copied beside the database for the second pass.
int RunImport(const ImportOptions& options, const Output& output);

}  // namespace cli
