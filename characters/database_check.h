// The health check of a database: its data file and its four index files
// read byte by byte through the file layer, read-only, without the engine
// (db/index_checker.h), and the index files compared with the keys of the
// live records. `sagekeep check` prints it; opening a database makes it
// before trusting the indexes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "os/file_system.h"

namespace characters {

struct CheckReport {
  // One line per problem found: the file, then what is wrong and where.
  std::vector<std::string> problems;
  // A file could not be opened or read at all (problems says which).
  bool unreadable = false;
  // Problems that new index files mend (with the free chain built again
  // from the records): none that only a repair of the data file can mend.
  bool index_problems_only = true;
  std::int32_t characters = 0;  // live records of the data file
  // Records marked free that the free chain lost, and record slots of zero
  // bytes (an append cut short): the rebuild puts both on the free chain.
  std::int32_t unchained_free = 0;
  std::int32_t blank_records = 0;
  // The bytes of a record whose append was cut short at the end of the data
  // file (never a whole character): the rebuild cuts them off.
  std::int64_t cut_short_bytes = 0;
  // The first index file that does not hold exactly the keys of the live
  // records (or is damaged); empty when they all agree.
  std::string disagreeing_index;
  // A sort copy (interrupted_sort.h) waits beside the data file.
  bool sort_copy_left = false;

  bool Sound() const { return problems.empty(); }
};

// Checks the database of the data file `data_file_name`: the data file's
// header, record size, free chain and length (a partial record at its end);
// every index file's structure; that each index holds exactly the keys of
// the live records in key form (character_keys.h) with their record
// numbers. Two records of one name key are a problem of the data file: the
// name index can hold only one of them (the first, as a rebuild keeps it).
// A sort copy beside the data file is a problem too: it may hold characters
// the data file lacks.
CheckReport CheckDatabase(os::FileSystem& files, const std::string& data_file_name);

// CheckDatabase's checks of the data file alone (and of a sort copy beside
// it), the index files left unread: for a caller that has just built them
// from that data file.
CheckReport CheckDataFileOnly(os::FileSystem& files, const std::string& data_file_name);

// The last line the check prints: sound, or how many problems and what to do.
std::string CheckSummary(const std::string& data_file_name, const CheckReport& report);

}  // namespace characters
