// The health check of a database: its data file and its four index files
// read byte by byte, read-only, without the engine (db/index_checker.h), and
// the index files compared with the keys of the live records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

struct CheckReport {
  // One line per problem found: the file, then what is wrong and where.
  std::vector<std::string> problems;
  // A file could not be opened or read at all (problems says which).
  bool unreadable = false;
  // Problems that only new index files mend (none in the data file).
  bool index_problems_only = true;
  std::int32_t characters = 0;  // live records of the data file

  bool Sound() const { return problems.empty(); }
};

// Checks the database of the data file `data_file_name`: the data file's
// header, record size and free chain; every index file's structure; that
// each index holds exactly the keys of the live records in key form
// (characters/character_keys.h) with their record numbers. Two records of
// one name key are a problem of the data file: the name index can hold only
// one of them (the first, as a rebuild keeps it).
CheckReport CheckDatabase(const std::string& data_file_name);

// CheckDatabase's checks of the data file alone, the index files left
// unread: for a caller that has just built them from that data file.
CheckReport CheckDataFileOnly(const std::string& data_file_name);

// The last line the check prints: sound, or how many problems and what to do.
std::string CheckSummary(const std::string& data_file_name, const CheckReport& report);

}  // namespace cli
