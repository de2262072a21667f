// Putting a data file back from the sort copy (<name>.@@@) that a sort cut
// short left beside it, without screens: what the two files hold, and the
// restore itself. The copy is restored only when it is a sound data file
// holding at least as many characters as the data file; the data file it
// replaces is never discarded but kept aside as <name>.DAT.REPLACED until
// the referee's next sort of the database that goes through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "db/engine.h"
#include "os/file_system.h"

namespace characters {

// The name a data file has while it is being sorted: its directory part and
// base name with ".@@@" ("data/CAMP.DAT" -> "data/CAMP.@@@").
std::string SortCopyNameFor(std::string_view data_file_name);

struct DataFileContents {
  bool exists = false;
  bool sound = false;           // a data file whose records can all be read
  std::int32_t characters = 0;  // its live records
};

struct SortCopyFindings {
  DataFileContents copy;  // <name>.@@@
  DataFileContents data;  // <name>.DAT

  // The copy may take the data file's place.
  bool Restorable() const {
    return copy.exists && copy.sound && (!data.sound || copy.characters >= data.characters);
  }
};

// What the sort copy of `data_file_name` and the data file hold (read only).
SortCopyFindings InspectSortCopy(os::FileSystem& files, const std::string& data_file_name);

// The name under which a restore keeps the data file it replaced.
std::string ReplacedDataFileName(const std::string& data_file_name);

enum class RestoreResult {
  kRestored,       // the copy is the data file, its indexes built anew
  kHeldElsewhere,  // another program has the database open: nothing done
  kNotRenamed,     // a rename failed: the files are where they were
};

// Under the database's lock and change marker: keeps the data file (when
// there is one) as ReplacedDataFileName, renames the copy to the data
// file's name, durably, and builds the four indexes from it; the database
// is left closed and settled. Only for a copy that is Restorable. Engine
// failures take the fatal path (the marker stays, and the next open
// rebuilds).
RestoreResult RestoreSortCopy(db::Engine& engine, const std::string& data_file_name);

}  // namespace characters
