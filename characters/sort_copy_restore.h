// Putting a data file back from the sort copy (<name>.@@@) that a sort cut
// short left beside it, without screens: what the two files hold, and the
// restore itself. The copy is restored only when it is a sound data file
// that holds every character of the data file, byte for byte (a sort cut
// short leaves in the data file only records it copied from the copy; a
// character added or changed since is the data file's alone, and the copy is
// then not put in its place). The data file it replaces is never discarded
// but kept aside as <name>.DAT.REPLACED (<name>.DAT.REPLACED-2 … when that
// is taken) until the referee's next sort of the database that goes
// through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/engine.h"
#include "os/file_system.h"

namespace characters {

// The name a data file has while it is being sorted: its directory part and
// base name with ".@@@" ("data/CAMP.DAT" -> "data/CAMP.@@@").
std::string SortCopyNameFor(std::string_view data_file_name);

struct DataFileContents {
  bool exists = false;
  bool sound = false;           // a data file whose records can all be read
  std::int32_t characters = 0;  // its live records (read past a damaged header)
  // A hash of each live record's bytes, in order: the two files' records
  // are compared by them.
  std::vector<std::uint64_t> prints;
};

struct SortCopyFindings {
  DataFileContents copy;  // <name>.@@@
  DataFileContents data;  // <name>.DAT
  // Characters of the data file that the copy does not hold byte for byte.
  std::int32_t only_in_data = 0;

  // The copy may take the data file's place: it loses nothing of it.
  bool Restorable() const { return copy.exists && copy.sound && only_in_data == 0; }
};

// What the sort copy of `data_file_name` and the data file hold (read only).
SortCopyFindings InspectSortCopy(os::FileSystem& files, const std::string& data_file_name);

// The names under which restores keep the data files they replaced: the
// first <name>.DAT.REPLACED, the n-th <name>.DAT.REPLACED-n.
std::string ReplacedDataFileName(const std::string& data_file_name, int n = 1);

// Removes every file a restore kept (once a sort has gone through).
void RemoveReplacedDataFiles(os::FileSystem& files, const std::string& data_file_name);

enum class RestoreResult {
  kRestored,       // the copy is the data file, its indexes built anew
  kHeldElsewhere,  // another program has the database open: nothing done
  kNotRenamed,     // a rename failed: the files are where they were
};

struct RestoreOutcome {
  RestoreResult result = RestoreResult::kNotRenamed;
  // Where the replaced data file is kept; empty when there was none.
  std::string kept_as;
};

// Under the database's lock and change marker: keeps the data file (when
// there is one) under the first free ReplacedDataFileName, renames the copy to the data
// file's name, durably, and builds the four indexes from it; the database
// is left closed and settled. Only for a copy that is Restorable. Engine
// failures take the fatal path (the marker stays, and the next open
// rebuilds).
RestoreOutcome RestoreSortCopy(db::Engine& engine, const std::string& data_file_name);

}  // namespace characters
