// The one way to open a database, without screens. The open inspects the
// files, tells what it found through OpenDecisions and, where something can
// be done about it, asks there first: the full-screen program answers with
// its windows (screen_open_decisions.h), the command line with what each
// command allows. Nothing is written into a file that failed a check unless
// the answer agrees, and nothing at all into a database another program
// holds.
#pragma once

#include <string>

#include "characters/database.h"
#include "db/engine.h"

namespace characters {

enum class OpenFinding {
  // Refusals (told; no database is left open, every file as it was).
  kCannotCreate,  // the data file can be neither opened nor created
  kNotADatabase,  // file: another kind of file (another record size, a header that says so)
  // file: the read-only file (or the data file another program holds) that
  // a repair would have to write; detail: the data file whose header is
  // damaged, or the damaged index.
  kCannotRepairHeader,
  kCannotRepairIndex,
  // Questions (asked; "no" leaves no database open and every file as it was).
  kHeldElsewhere,    // file: the data file another program holds; yes: open it read-only
  kHeaderDamaged,    // file: the data file; detail: where its header is kept; yes: repair
  kIndexDamaged,     // file: the index; yes: rebuild the four indexes
  kIndexesDisagree,  // file: the first index whose keys are not the records'; yes: rebuild
  // Notices (told; the open goes on).
  kMadeAfresh,          // file: a data file shorter than its header, made a new database
  kInterruptedChange,   // the indexes are built again; detail: records freed, if any
  kInterruptedReadOnly  // file: the read-only index that keeps the indexes from a rebuild
};

struct OpenReport {
  OpenFinding finding;
  std::string file;
  std::string detail;
};

class OpenDecisions {
 public:
  virtual ~OpenDecisions() = default;
  // A question: true goes on with what the finding offers.
  virtual bool Agree(const OpenReport& report) = 0;
  // A refusal or a notice.
  virtual void Tell(const OpenReport& report) = 0;
  // The indexes are about to be built again / have been (a working window).
  virtual void RebuildBegins() {}
  virtual void RebuildEnds() {}
};

// True for a data file of no bytes, or only the beginning of a header of
// this program's own (its record size, zeros after it): a database whose
// making was cut short, which holds nothing. The open makes it afresh.
bool IsUnmadeDataFile(os::FileSystem& files, const std::string& name);

struct OpenOptions {
  // A data file that does not exist is created (with its four indexes).
  bool may_create = true;
  // Indexes that pass their own checks are compared with the records too;
  // false for a caller that builds them anew at once.
  bool check_indexes = true;
};

// Opens the data file `name` and its four index files into `database`,
// closing what it held first; true when the database is open (DatabaseOpen).
// The lock (database_lock.h) is taken for the whole time the database is
// open; one held by another program is asked about (kHeldElsewhere) and, on
// yes, the database opens read-only and nothing of it is written, not even
// leftovers removed. Otherwise:
// - leftover <index>.NEW files of an interrupted rebuild and the sort's work
//   file are removed (they are never the only copy of anything);
// - a missing data file is created when allowed, and one shorter than its
//   header is made afresh (kMadeAfresh: it held nothing);
// - a damaged header, a damaged index, indexes that do not hold exactly the
//   keys of the live records (checked as `sagekeep check` does), a free
//   chain that lost records and empty record slots are mended by a repair
//   and a rebuild once agreed (kHeaderDamaged, kIndexDamaged,
//   kIndexesDisagree); missing index files beside a data file with records
//   are built from it;
// - the change marker found at "1" (change_marker.h): the header repaired
//   without asking, empty record slots freed and the indexes rebuilt
//   (kInterruptedChange);
// - files whose mode has no write permission open read-only (read_only.h).
// Fatal engine errors (a full disk) end the program; the files this call
// created by then are removed first.
bool OpenDatabase(db::Engine& engine, Database& database, const std::string& name,
                  OpenDecisions& decisions, const OpenOptions& options = {});

}  // namespace characters
