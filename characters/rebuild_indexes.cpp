#include "characters/rebuild_indexes.h"

#include "characters/character_record.h"
#include "characters/character_store.h"
#include "characters/select_database.h"

namespace characters {
namespace {

void ShowWorkingWindow(ui::Terminal& terminal) {
  terminal.OpenWindow(10, 8, 70, 11, ui::kWhite, ui::kMagenta, 6);
  terminal.screen().PutCentred(9, ui::kLightCyan, ui::kMagenta, "Summoning indexes!");
  terminal.screen().PutCentred(10, ui::kWhite, ui::kMagenta, "[ Please wait ]");
  terminal.Refresh();
}

void MakeEmptyIndex(db::Engine& engine, Database& database, int k) {
  db::MakeIndex(engine, database.Index(k), database.IndexFileNames[k],
                kIndexDefinitions[k].key_length, kIndexDefinitions[k].allow_duplicates);
}

}  // namespace

void RebuildIndexes(ui::Terminal& terminal, db::Engine& engine, Database& database) {
  terminal.screen().ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  if (!EnsureDatabaseOpen(terminal, engine, database)) return;
  ShowWorkingWindow(terminal);
  BuildIndexesAnew(engine, database);
  terminal.CloseWindow();
}

void BuildIndexesAnew(db::Engine& engine, Database& database) {
  for (int k = 0; k < kIndexCount; ++k) db::CloseIndex(engine, database.Index(k));
  constexpr int kName = 0, kRace = 1, kClass = 2, kStatus = 3;
  for (int k : {kName, kRace, kStatus, kClass}) MakeEmptyIndex(engine, database, k);

  CharacterStore store(engine, database);
  store.ForEachLive([&store](std::int32_t rec_no, const CharacterRecord& record) {
    store.AddKeys(rec_no, record);
  });
  for (int k = 0; k < kIndexCount; ++k) db::FlushIndex(engine, database.Index(k));
}

}  // namespace characters
