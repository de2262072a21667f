// The full-screen program's answers to what opening a database finds: each
// finding is shown in its window (open_notices.h), and each question asked
// there.
#pragma once

#include "characters/open_policy.h"
#include "ui/terminal.h"

namespace characters {

class ScreenOpenDecisions : public OpenDecisions {
 public:
  explicit ScreenOpenDecisions(ui::Terminal& terminal) : terminal_(terminal) {}
  bool Agree(const OpenReport& report) override;
  void Tell(const OpenReport& report) override;
  // The "Summoning indexes!" window while the indexes are built again.
  void RebuildBegins() override;
  void RebuildEnds() override;

 private:
  ui::Terminal& terminal_;
};

}  // namespace characters
