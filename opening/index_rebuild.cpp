#include "opening/index_rebuild.h"

#include "characters/rebuild_indexes.h"
#include "opening/open_notices.h"
#include "opening/read_only_notices.h"
#include "opening/select_database.h"

namespace opening {

void RebuildIndexes(ui::Terminal& terminal, db::Engine& engine, characters::Database& database) {
  terminal.screen().ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  if (!EnsureDatabaseOpen(terminal, engine, database)) return;
  if (RefuseRebuildIfReadOnly(terminal, database)) return;
  RebuildIndexFiles(terminal, engine, database);
}

void RebuildIndexFiles(ui::Terminal& terminal, db::Engine& engine, characters::Database& database) {
  ShowRebuildWindow(terminal);
  characters::BuildIndexesAnew(engine, database);
  terminal.CloseWindow();
}

}  // namespace opening
