// The full-screen program's answers to what opening a database finds: each
// finding is shown in its window (open_notices.h), and each question asked
// there.
#pragma once

#include <string>
#include <utility>

#include "characters/database.h"
#include "characters/open_policy.h"
#include "db/engine.h"
#include "ui/interface.h"

namespace opening {

class ScreenOpenDecisions : public characters::OpenDecisions {
 public:
  // `held_consequence` empty: a database another program holds is offered
  // read-only. Otherwise it is refused, the window saying this below
  // "<file> is open in another Sagekeep program.", for a caller that must
  // write it.
  explicit ScreenOpenDecisions(ui::Interface& interface, std::string held_consequence = {})
      : interface_(interface), held_consequence_(std::move(held_consequence)) {}
  bool Agree(const characters::OpenReport& report) override;
  void Tell(const characters::OpenReport& report) override;
  // The "Summoning indexes!" window while the indexes are built again.
  void RebuildBegins() override;
  void RebuildEnds() override;

 private:
  ui::Interface& interface_;
  std::string held_consequence_;
};

// characters::OpenDatabase (open_policy.h) with the full-screen program's windows for
// what it finds (ScreenOpenDecisions):
//
// - a data file that can be neither opened nor created: "ERROR - Unable to
//   create database!"; one of another record size: "ERROR - <file> is not
//   a database!". Either waits for a key and leaves no database open.
// - a damaged header: " Repair it from the records? "; a damaged index or
//   indexes that disagree with the records: " Rebuild the index files
//   now? "; "N" or Esc leaves no database open and every file as it was.
// - a database another program holds: " Open it read-only? ".
// - the change marker: "Not closed in order: the indexes are built again."
// - a read-only file that a repair would have to write: "<file> is
//   read-only: no repair can be written."
bool OpenDatabase(ui::Interface& interface, db::Engine& engine, characters::Database& database,
                  const std::string& name);

// The same for a database that is opened to be written at once (an
// extract's target): one another program holds is refused, the window
// saying `held_consequence`, instead of offered read-only.
bool OpenDatabaseToWrite(ui::Interface& interface, db::Engine& engine,
                         characters::Database& database, const std::string& name,
                         std::string held_consequence);

}  // namespace opening
