/*
 * Routes each finding of the database open to its window on the terminal: Agree returns the user's
 * answer to a question, Tell shows a refusal or notice and returns nothing. The rebuild window
 * stays up between RebuildBegins and RebuildEnds.
 */
#include "characters/screen_open_decisions.h"

#include "characters/open_notices.h"

namespace characters {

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
    // A finding that is no question is still shown, but answered with no, so nothing goes ahead
    // that the user was not asked about.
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
    case OpenFinding::kCannotRepair:
      return ShowCannotRepair(terminal_, report.detail, report.file);
    case OpenFinding::kMadeAfresh:
      return ShowMadeAfresh(terminal_, report.file);
    case OpenFinding::kInterruptedChange:
      return ShowInterruptedChange(terminal_, report.detail);
    case OpenFinding::kInterruptedReadOnly:
      return ShowInterruptedReadOnly(terminal_, report.file);
    // Questions passed to Tell show nothing; they have their windows in Agree.
    default:
      return;
  }
}

void ScreenOpenDecisions::RebuildBegins() { ShowRebuildWindow(terminal_); }

// CloseWindow is not told which window to close, so this call must pair with RebuildBegins.
void ScreenOpenDecisions::RebuildEnds() { terminal_.CloseWindow(); }

}  // namespace characters
