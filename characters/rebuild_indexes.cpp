#include "characters/rebuild_indexes.h"

#include "characters/character_keys.h"
#include "characters/character_record.h"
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

void AddKeysOf(db::Engine& engine, Database& database, std::int32_t rec_no,
               const CharacterRecord& record) {
  std::string name = NameKey(record);
  std::string race = RaceKey(record);
  std::string status = StatusKey(record);
  std::string class_key = ClassKey(record);
  db::AddKey(engine, database.NameIndex, rec_no, name);
  db::AddKey(engine, database.RaceIndex, rec_no, race);
  db::AddKey(engine, database.StatusIndex, rec_no, status);
  db::AddKey(engine, database.ClassIndex, rec_no, class_key);
}

}  // namespace

void RebuildIndexes(ui::Terminal& terminal, db::Engine& engine, Database& database) {
  terminal.screen().ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  if (!EnsureDatabaseOpen(terminal, engine, database)) return;
  ShowWorkingWindow(terminal);

  for (int k = 0; k < kIndexCount; ++k) db::CloseIndex(engine, database.Index(k));
  constexpr int kName = 0, kRace = 1, kClass = 2, kStatus = 3;
  for (int k : {kName, kRace, kStatus, kClass}) MakeEmptyIndex(engine, database, k);

  const std::int32_t last = db::TotalRecs(database.CharacterFile) - 1;
  RecordBytes bytes;
  for (std::int32_t rec_no = 1; rec_no <= last; ++rec_no) {
    db::GetRec(engine, database.CharacterFile, rec_no, bytes);
    if (IsLiveRecord(bytes)) AddKeysOf(engine, database, rec_no, DecodeRecord(bytes));
  }
  for (int k = 0; k < kIndexCount; ++k) db::FlushIndex(engine, database.Index(k));
  terminal.CloseWindow();
}

}  // namespace characters
