#include "characters/change_marker.h"

#include "characters/file_names.h"
#include "db/fatal_error.h"

namespace characters {
namespace {

[[noreturn]] void FailOnMarker(db::Engine& engine, std::int16_t code, const std::string& name) {
  engine.DbErrorCode = code;
  db::FatalError(engine, 0, name);
}

}  // namespace

std::string ChangeMarkerName(std::string_view database_name) {
  return PathWithoutExtension(database_name) + ".CHG";
}

bool ChangeMarkerFound(db::FileSystem& files, std::string_view database_name) {
  return FileExists(files, ChangeMarkerName(database_name));
}

void MarkChangeBegun(db::Engine& engine, Database& database) {
  if (database.change_marked) return;
  const std::string name = ChangeMarkerName(database.DatabaseName);
  db::OpenResult created = engine.files.Create(name);
  if (!created.file) FailOnMarker(engine, created.code, name);
  const std::int16_t closed = created.file->Close();
  if (closed != 0) FailOnMarker(engine, closed, name);
  // The marker is empty: its directory entry is all that must be durable.
  const std::int16_t synced = engine.files.SyncDirectoryOf(name);
  if (synced != 0) FailOnMarker(engine, synced, name);
  database.change_marked = true;
}

void MarkChangeFlushed(db::Engine& engine, Database& database) {
  if (!database.change_marked) return;
  const std::string name = ChangeMarkerName(database.DatabaseName);
  if (engine.files.Remove(name) == 0) engine.files.SyncDirectoryOf(name);
  database.change_marked = false;
}

}  // namespace characters
