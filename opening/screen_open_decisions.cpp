#include "opening/screen_open_decisions.h"

#include "opening/open_notices.h"

namespace opening {

using characters::OpenFinding;
using characters::OpenReport;

bool ScreenOpenDecisions::Agree(const OpenReport& report) {
  switch (report.finding) {
    case OpenFinding::kHeldElsewhere:
      return AskToOpenHeldReadOnly(terminal_, report.file);
    case OpenFinding::kHeaderDamaged:
      return AskToRepairHeader(terminal_, report.file, report.detail);
    case OpenFinding::kIndexDamaged:
      return AskToRebuildIndexes(terminal_, report.file);
    case OpenFinding::kIndexesDisagree:
      return AskToRebuildDisagreeing(terminal_, report.file);
    default:
      Tell(report);
      return false;
  }
}

void ScreenOpenDecisions::Tell(const OpenReport& report) {
  switch (report.finding) {
    case OpenFinding::kCannotCreate:
      return ShowCannotCreate(terminal_);
    case OpenFinding::kNotADatabase:
      return ShowNotADatabase(terminal_, report.file);
    case OpenFinding::kCannotRepairHeader:
      return ShowCannotRepair(terminal_, HeaderDamage(report.detail), report.file);
    case OpenFinding::kCannotRepairIndex:
      return ShowCannotRepair(terminal_, IndexDamage(report.detail), report.file);
    case OpenFinding::kMadeAfresh:
      return ShowMadeAfresh(terminal_, report.file);
    case OpenFinding::kInterruptedChange:
      return ShowInterruptedChange(terminal_, report.detail);
    case OpenFinding::kInterruptedReadOnly:
      return ShowInterruptedReadOnly(terminal_, report.file);
    default:
      return;
  }
}

void ScreenOpenDecisions::RebuildBegins() { ShowRebuildWindow(terminal_); }

void ScreenOpenDecisions::RebuildEnds() { terminal_.CloseWindow(); }

bool OpenDatabase(ui::Terminal& terminal, db::Engine& engine, characters::Database& database,
                  const std::string& name) {
  ScreenOpenDecisions decisions(terminal);
  return characters::OpenDatabase(engine, database, name, decisions);
}

}  // namespace opening
