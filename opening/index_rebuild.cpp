/*
 * Rebuilds the index files in two layers: RebuildIndexes makes sure there is an open database
 * whose indexes may be written, and RebuildIndexFiles does the work without asking anything.
 */
#include "opening/index_rebuild.h"

#include "characters/rebuild_indexes.h"
#include "opening/open_notices.h"
#include "opening/read_only_notices.h"
#include "opening/select_database.h"

namespace opening {

void RebuildIndexes(ui::Interface& interface, db::Engine& engine, characters::Database& database) {
  interface.screen().ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  if (!EnsureDatabaseOpen(interface, engine, database)) return;
  if (RefuseRebuildIfReadOnly(interface, database)) return;
  RebuildIndexFiles(interface, engine, database);
}

// Checks neither that the database is open nor that its indexes can be written; the caller does so
// first. ShowRebuildWindow leaves its window open, so it is closed here.
void RebuildIndexFiles(ui::Interface& interface, db::Engine& engine,
                       characters::Database& database) {
  ShowRebuildWindow(interface);
  characters::BuildIndexesAnew(engine, database);
  interface.CloseWindow();
}

}  // namespace opening
