/*
 * Turns a command's database argument into a data file name and opens that database for writing
 * without asking anybody. OpenForWriting first rules out a holder of the lock, a waiting sort copy
 * and a missing data file, then hands over to characters::OpenDatabase. While that runs it calls
 * back into CommandDecisions, which answers yes or no and keeps the text of the last refusal.
 * After a failed open, OpenForWriting reads that text and the held-elsewhere flag to choose
 * between kLocked and kRefused.
 */
#include "cli/database_files.h"

#include "characters/character_keys.h"
#include "characters/open_policy.h"
#include "characters/sort_copy_restore.h"
#include "os/file_exists.h"
#include "os/file_names.h"
#include "os/posix_file_system.h"

namespace cli {
namespace {

using characters::OpenFinding;
using characters::OpenReport;

// A command's answers to what the open finds: it asks nobody, so a question
// is answered by what the command is for, and the reason for a refusal is
// kept for its message.
class CommandDecisions : public characters::OpenDecisions {
 public:
  CommandDecisions(const std::string& database, bool rebuild_indexes, std::FILE* notices)
      : database_(database), rebuild_indexes_(rebuild_indexes), notices_(notices) {}

  // Answers the open's questions; after a no with a case of its own, message_ says why. Only the
  // two index findings can get a yes, and only when the command rebuilds; a damaged header is
  // refused even then.
  bool Agree(const OpenReport& report) override {
    switch (report.finding) {
      case OpenFinding::kHeldElsewhere:
        held_elsewhere_ = true;
        message_ = LockedMessage(database_);
        return false;
      case OpenFinding::kHeaderDamaged:
        message_ = report.file + ": the header is damaged; opening the database in the program " +
                   "repairs it from the records";
        return false;
      case OpenFinding::kIndexDamaged:
      case OpenFinding::kIndexesDisagree:
        if (rebuild_indexes_) return true;
        message_ = report.file +
                   (report.finding == OpenFinding::kIndexDamaged
                        ? ": is damaged"
                        : ": does not hold the keys of the records") +
                   "; \"sagekeep rebuild " + database_ + "\" makes new index files";
        return false;
      // A question without a case of its own is answered no and leaves message_ as it was;
      // OpenForWriting has a general text for an empty one.
      default:
        return false;
    }
  }

  // Findings that stop the open are kept in message_ for the caller. The two that tell of a mend
  // go straight to notices_, because the open may still succeed and message_ is then not read.
  void Tell(const OpenReport& report) override {
    switch (report.finding) {
      case OpenFinding::kCannotCreate:
        message_ = database_ + ": cannot be opened or made";
        return;
      case OpenFinding::kNotADatabase:
        message_ = report.file + ": is not a database";
        return;
      case OpenFinding::kCannotRepairHeader:
      case OpenFinding::kCannotRepairIndex:
        message_ = report.detail + ": is damaged, and " + report.file +
                   " is read-only: no repair can be written";
        return;
      case OpenFinding::kInterruptedReadOnly:
        message_ = database_ + ": not closed in order, and " + report.file + " is read-only";
        return;
      case OpenFinding::kMadeAfresh:
        std::fprintf(notices_, "%s: held no records: a new database was made\n",
                     report.file.c_str());
        return;
      case OpenFinding::kInterruptedChange:
        std::fprintf(notices_, "%s: not closed in order: the indexes are built again%s%s\n",
                     database_.c_str(), report.detail.empty() ? "" : "; ", report.detail.c_str());
        return;
      default:
        return;
    }
  }

  bool held_elsewhere() const { return held_elsewhere_; }
  const std::string& message() const { return message_; }

 private:
  // A reference, not a copy: the name must outlive this object, as OpenForWriting's does.
  const std::string& database_;
  bool rebuild_indexes_;
  std::FILE* notices_;
  bool held_elsewhere_ = false;
  std::string message_;
};

}  // namespace

std::string DataFileName(const std::string& argument) {
  const std::string base = os::NameWithExtension(argument);
  const std::size_t dot = base.rfind('.');
  // An extension counts only after at least one character: "camp.dat" is kept as typed, "camp.txt"
  // becomes "camp.txt.DAT", and a bare ".DAT" has its dot at 0 and becomes ".DAT.DAT".
  if (dot != std::string::npos && dot > 0 && characters::KeyForm(base.substr(dot), 4) == ".DAT") {
    return argument;
  }
  return argument + ".DAT";
}

bool DataFileExists(const std::string& data_file_name) {
  os::PosixFileSystem files;
  return os::FileExists(files, data_file_name);
}

std::string LockedMessage(const std::string& data_file_name) {
  return data_file_name +
         ": the database is open in another Sagekeep program; close it there and try again";
}

WriteAccess OpenForWriting(db::Engine& engine, characters::Database& database,
                           const std::string& name, bool create, bool rebuild_indexes,
                           std::string& message, std::FILE* notices) {
  // A holder may be sorting the database right now: its sort copy is then
  // no leftover.
  if (characters::DatabaseLock probe;
      probe.Acquire(engine.Files, name) == characters::LockOutcome::kHeldElsewhere) {
    // The probe lives only for this if statement, so it is gone before OpenDatabase takes the
    // lock. Another program can get in between; Agree is then told kHeldElsewhere, and the result
    // is kLocked all the same.
    message = LockedMessage(name);
    return WriteAccess::kLocked;
  }
  const std::string copy = characters::SortCopyNameFor(name);
  if (os::FileExists(engine.Files, copy)) {
    message = copy + ": left by a sort that was cut short, it may hold characters " + name +
              " lacks; open the database in the program to restore it";
    return WriteAccess::kRefused;
  }
  if (!create && !os::FileExists(engine.Files, name)) {
    message = name + ": cannot be read: file not found";
    return WriteAccess::kRefused;
  }
  CommandDecisions decisions(name, rebuild_indexes, notices);
  // Indexes about to be built anew need not be checked first.
  const characters::OpenOptions options{.may_create = create, .check_indexes = !rebuild_indexes};
  if (characters::OpenDatabase(engine, database, name, decisions, options)) {
    return WriteAccess::kOpen;
  }
  message = decisions.message().empty() ? name + ": cannot be opened" : decisions.message();
  return decisions.held_elsewhere() ? WriteAccess::kLocked : WriteAccess::kRefused;
}

}  // namespace cli
