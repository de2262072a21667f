/*
 * Connects the opening rules in characters to the windows of open_notices.
 * characters::OpenDatabase calls back into ScreenOpenDecisions: Agree for a finding that needs an
 * answer, Tell for one that is only reported, and the Rebuild pair around an index rebuild. The
 * object lives for one opening and keeps a reference to the interface.
 */
#include "opening/screen_open_decisions.h"

#include "opening/open_notices.h"

namespace opening {

using characters::OpenFinding;
using characters::OpenReport;

bool ScreenOpenDecisions::Agree(const OpenReport& report) {
  switch (report.finding) {
    case OpenFinding::kHeldElsewhere:
      // The text doubles as the switch: with none set the referee may choose read-only, with one
      // set the answer is no.
      if (held_consequence_.empty()) return AskToOpenHeldReadOnly(interface_, report.file);
      ShowHeldElsewhere(interface_, report.file, held_consequence_);
      return false;
    case OpenFinding::kHeaderDamaged:
      return AskToRepairHeader(interface_, report.file, report.detail);
    case OpenFinding::kIndexDamaged:
      return AskToRebuildIndexes(interface_, report.file);
    case OpenFinding::kIndexesDisagree:
      return AskToRebuildDisagreeing(interface_, report.file);
    // A finding without a question is reported and counts as a no.
    default:
      Tell(report);
      return false;
  }
}

void ScreenOpenDecisions::Tell(const OpenReport& report) {
  switch (report.finding) {
    case OpenFinding::kCannotCreate:
      return ShowCannotCreate(interface_);
    case OpenFinding::kNotADatabase:
      return ShowNotADatabase(interface_, report.file);
    case OpenFinding::kCannotRepairHeader:
      // Here report.file is the read-only file that blocks the repair and report.detail is the
      // damaged one; for kHeaderDamaged, report.file is the damaged file and detail names the
      // backup.
      return ShowCannotRepair(interface_, HeaderDamage(report.detail), report.file);
    case OpenFinding::kCannotRepairIndex:
      return ShowCannotRepair(interface_, IndexDamage(report.detail), report.file);
    case OpenFinding::kMadeAfresh:
      return ShowMadeAfresh(interface_, report.file);
    case OpenFinding::kInterruptedChange:
      return ShowInterruptedChange(interface_, report.detail);
    case OpenFinding::kInterruptedReadOnly:
      return ShowInterruptedReadOnly(interface_, report.file);
    // Other findings, such as those Agree asks about, show nothing here.
    default:
      return;
  }
}

void ScreenOpenDecisions::RebuildBegins() { ShowRebuildWindow(interface_); }

// Closes the window that RebuildBegins left open, so the two must come in pairs.
void ScreenOpenDecisions::RebuildEnds() { interface_.CloseWindow(); }

bool OpenDatabase(ui::Interface& interface, db::Engine& engine, characters::Database& database,
                  const std::string& name) {
  ScreenOpenDecisions decisions(interface);
  return characters::OpenDatabase(engine, database, name, decisions);
}

bool OpenDatabaseToWrite(ui::Interface& interface, db::Engine& engine,
                         characters::Database& database, const std::string& name,
                         std::string held_consequence) {
  // `held_consequence` must not be empty, or the database would be offered read-only after all.
  ScreenOpenDecisions decisions(interface, std::move(held_consequence));
  return characters::OpenDatabase(engine, database, name, decisions);
}

}  // namespace opening
